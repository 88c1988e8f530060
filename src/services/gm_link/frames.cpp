#include "services/gm_link/frames.h"

#include <bit>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "platform/text/unicode.h"

namespace zambro::GM_TOOL {
namespace {

constexpr size_t kMostBytesPerUnit = 3;

struct Header {
  uint32_t textSize;
  uint32_t dataSize;
};
static_assert(sizeof(Header) == k_pkg_head_size && std::endian::native == std::endian::little);

}  // namespace

void CheckLimitThenThrow(size_t n) {
  if (n > k_pkg_data_max) throw std::length_error("TCPStream data_max : " + std::to_string(n));
}

std::string MakeSendData(std::string_view t, std::string_view affix) {
  CheckLimitThenThrow((text::Utf16Length(t) + 1) * kMostBytesPerUnit);
  CheckLimitThenThrow(affix.size());
  const std::string utf8 = text::DecodeUtf8(t);
  const Header header{static_cast<uint32_t>(utf8.size()), static_cast<uint32_t>(affix.size())};
  std::string frame(sizeof header, '\0');
  std::memcpy(frame.data(), &header, sizeof header);
  return frame.append(utf8).append(affix);
}

std::string MakeBuffer(std::string_view json, size_t affixSize) {
  CheckLimitThenThrow(affixSize);
  return MakeSendData(json, std::string(affixSize, '\0'));
}

std::span<char> FrameReader::Room() {
  return (m_buffer_shadow.empty() ? std::span<char>(m_buffer) : std::span<char>(m_buffer_shadow))
      .subspan(m_recv_size);
}

bool FrameReader::DoRecv(size_t count, std::queue<TcpMessage>& messages) {
  m_recv_size += count;
  if (!m_buffer_shadow.empty()) {
    if (m_recv_size < m_buffer_shadow.size()) return true;
    messages.push(MakeMessage(std::exchange(m_buffer_shadow, {})));
    m_recv_size = 0;
    return true;
  }

  std::string_view held(m_buffer.data(), m_recv_size);
  while (held.size() >= k_pkg_head_size) {
    Header header{};
    std::memcpy(&header, held.data(), sizeof header);
    m_text_size = header.textSize;
    m_data_size = header.dataSize;
    if (m_text_size == 0 || m_text_size > k_pkg_data_max || m_data_size > k_pkg_data_max) return false;

    const size_t frameSize = k_pkg_head_size + m_text_size + m_data_size;
    if (frameSize > m_buffer.size()) {
      m_buffer_shadow = held.substr(k_pkg_head_size);
      m_recv_size = m_buffer_shadow.size();
      m_buffer_shadow.resize(m_text_size + m_data_size);
      return true;
    }
    if (held.size() < frameSize) break;
    messages.push(MakeMessage(held.substr(k_pkg_head_size)));
    held.remove_prefix(frameSize);
  }
  std::memmove(m_buffer.data(), held.data(), held.size());
  m_recv_size = held.size();
  return true;
}

TcpMessage FrameReader::MakeMessage(std::string_view body) const {
  return {text::DecodeUtf8(body.substr(0, m_text_size)), std::string(body.substr(m_text_size, m_data_size))};
}

}  // namespace zambro::GM_TOOL
