#include "services/codec/message_codec.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include "core/logging/log.h"
#include "platform/base/math.h"
#include "platform/device/clock.h"
#include "platform/text/unicode.h"

namespace zambro {
namespace {

constexpr uint32_t kMappingSeed = 0x4D534752;
constexpr int kPasses = 2;
constexpr int32_t kClientKeySize = 8;

const NibbleMapping& Mapping() {
  static const NibbleMapping kMapping = NibbleMapping::Shuffled(kMappingSeed);
  return kMapping;
}

int32_t SizeOf(std::string_view bytes) { return static_cast<int32_t>(bytes.size()); }

std::string_view Range(std::string_view bytes, int32_t start, int32_t count) {
  if (start < 0 || count <= 0 || count > SizeOf(bytes) - start) {
    throw std::out_of_range(Format("{0} bytes from {1} are no range of {2}", count, start, bytes.size()));
  }
  return bytes.substr(start, count);
}

std::span<char> WritableRange(std::string& bytes, int32_t start, int32_t count) {
  return std::span(bytes).subspan(start, Range(bytes, start, count).size());
}

void WriteLittleEndian(int32_t offset, uint32_t value, int32_t size, std::string& bytes) {
  for (char& byte : WritableRange(bytes, offset, size)) {
    byte = static_cast<char>(value);
    value >>= 8;
  }
}

void RequireWholeBytes(const Nibbles& src, const Nibbles& key) {
  if (src.empty() || key.empty() || key.size() % 2 != 0)
    throw std::invalid_argument("the data or the key is cut short");
}

std::string AsAscii(std::string bytes) {
  std::ranges::replace_if(bytes, [](char byte) { return static_cast<uint8_t>(byte) > 0x7F; }, '?');
  return bytes;
}

}  // namespace

void msger::WriteInt(int32_t offset, uint32_t value, std::string& bytes) {
  WriteLittleEndian(offset, value, sizeof value, bytes);
}

void msger::WriteShort(int32_t offset, uint16_t value, std::string& bytes) {
  WriteLittleEndian(offset, value, sizeof value, bytes);
}

void msger::WriteByte(int32_t offset, uint8_t value, std::string& bytes) {
  WriteLittleEndian(offset, value, sizeof value, bytes);
}

void msger::WriteBytes(std::string_view source, int32_t offset, std::string& target) {
  if (!source.empty()) std::ranges::copy(source, WritableRange(target, offset, SizeOf(source)).begin());
}

uint32_t msger::GetTime() {
  const DateTime epoch{1970, 1, 1, 0, 0, 0, DateKind::Utc};
  return static_cast<uint32_t>(ToInt<int64_t>((clocks::UtcNow() - epoch).TotalSeconds()));
}

Nibbles msger::bit8_to_bit4array_with_idx(std::string_view buf, int32_t idx, int32_t len) {
  return bit8_to_bit4array(Range(buf, idx, len));
}

void msger::bit4_to_bit8array_nonew(const Nibbles& buf, std::string& rst, int32_t idx) {
  WriteBytes(bit4_to_bit8array(buf), idx, rst);
}

void msger::_4bit_encode(Nibbles& src, const Nibbles& key) {
  RequireWholeBytes(src, key);
  Mapping().Encode(src, key);
}

void msger::_4bit_decode(Nibbles& src, const Nibbles& key) {
  RequireWholeBytes(src, key);
  Mapping().Decode(src, key);
}

void msger::encode2_with_idx(std::string& dat, int32_t idx, int32_t len, std::string& key, int32_t kidx,
                             int32_t klen, bool change_key) {
  const std::string next =
      Mapping().EncodeBytes(WritableRange(dat, idx, len), Range(key, kidx, klen), kPasses);
  if (change_key) WriteBytes(next, 0, key);
}

void msger::decode2_with_idx(std::string& dat, int32_t idx, int32_t len, std::string& key, int32_t kidx,
                             int32_t klen, bool change_key) {
  const std::string next =
      Mapping().DecodeBytes(WritableRange(dat, idx, len), Range(key, kidx, klen), kPasses);
  if (change_key) WriteBytes(next, 0, key);
}

void msger::encode2(std::string& dat, std::string& key, bool change_key) {
  encode2_with_idx(dat, 0, SizeOf(dat), key, 0, SizeOf(key), change_key);
}

void msger::decode2(std::string& dat, std::string& key, bool change_key) {
  decode2_with_idx(dat, 0, SizeOf(dat), key, 0, SizeOf(key), change_key);
}

std::string msger::BuiltInKey() { return {Mapping().decoding.begin(), Mapping().decoding.end()}; }

void msger::encode2_easy(std::string& dat, int32_t idx, int32_t len) {
  Mapping().EncodeBytes(WritableRange(dat, idx, len), BuiltInKey(), kPasses);
}

void msger::decode2_easy(std::string& dat, int32_t idx, int32_t len) {
  Mapping().DecodeBytes(WritableRange(dat, idx, len), BuiltInKey(), kPasses);
}

void msger::encode2_with_clidx(std::string& dat, int32_t idx, int32_t len, int32_t clidx) {
  std::string key = BuiltInKey();
  encode2_with_idx(dat, idx, len, key, clidx, kClientKeySize, false);
}

void msger::Test(std::string dat, std::string_view /*key*/) {
  FWDebugUtil::Log("before en:" + AsAscii(dat));
  encode2_easy(dat, 0, SizeOf(dat));
  FWDebugUtil::Log("after en:" + AsAscii(dat));
  decode2_easy(dat, 0, SizeOf(dat));
  FWDebugUtil::Log("after de:" + AsAscii(dat));
  FWDebugUtil::Log("str:" + text::DecodeUtf8(dat));
}

}  // namespace zambro
