// The level file and the recording file, which share their reader.

#include "fuzz/fuzz_support.h"
#include "platform/serial/fields.h"
#include "puzzle/levels/level_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zambro;
  const std::string_view xml = zambro::fuzz::Bytes(data, size);
  try {
    ParseLevels(xml);
  } catch (const DataError&) {
  }
  try {
    ParseRecording(xml);
  } catch (const DataError&) {
  }
  return 0;
}
