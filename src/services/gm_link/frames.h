// The GM link's frames: the lengths of the text and of the binary part, 32 bits each and little-endian, then
// the text, a JSON object in UTF-8, and then the binary part.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <queue>
#include <span>
#include <string>
#include <string_view>

namespace zambro::GM_TOOL {

inline constexpr size_t k_pkg_head_size = 8;
inline constexpr size_t k_pkg_data_max = 0x200000;

struct TcpMessage {
  std::string text;
  std::string data;

  bool operator==(const TcpMessage&) const = default;
};

// Throws std::length_error for a size above the limit.
void CheckLimitThenThrow(size_t n);
// The text is checked by the most that it could take: three bytes for each UTF-16 unit, and three more.
std::string MakeSendData(std::string_view t, std::string_view affix = {});
// A frame whose binary part is zeros, for the caller to fill in.
std::string MakeBuffer(std::string_view json, size_t affixSize);

// Puts frames together from the pieces in which they arrive.
class FrameReader {
 public:
  // Where the next bytes are to be received. Never empty.
  std::span<char> Room();
  // After `count` bytes were put there. False for a header outside the limits, which ends the stream.
  bool DoRecv(size_t count, std::queue<TcpMessage>& messages);

 private:
  static constexpr size_t kBufferSize = 4000;

  TcpMessage MakeMessage(std::string_view body) const;

  std::array<char, kBufferSize> m_buffer{};
  // The body of a frame that does not fit the buffer; otherwise empty.
  std::string m_buffer_shadow;
  size_t m_recv_size = 0;
  size_t m_text_size = 0;
  size_t m_data_size = 0;
};

}  // namespace zambro::GM_TOOL
