// The GM link's stream of frames, arriving in pieces. The first byte sets the most that one receive takes.

#include <algorithm>
#include <cstring>
#include <queue>

#include "fuzz/fuzz_support.h"
#include "services/gm_link/frames.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zambro::GM_TOOL;
  if (size == 0) return 0;
  const size_t most = data[0] == 0 ? size : data[0];
  std::string_view rest = zambro::fuzz::Bytes(data + 1, size - 1);
  FrameReader reader;
  std::queue<TcpMessage> messages;
  while (!rest.empty()) {
    const std::span<char> room = reader.Room();
    const size_t count = std::min({room.size(), rest.size(), most});
    std::memcpy(room.data(), rest.data(), count);
    rest.remove_prefix(count);
    if (!reader.DoRecv(count, messages)) break;
  }
  return 0;
}
