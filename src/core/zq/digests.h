// The library's own MD5 (RFC 1321), HMAC-MD5 (RFC 2104) and CRC-32.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zambro {

struct md5_state_t {
  uint64_t count = 0;  // Of bits.
  std::array<uint32_t, 4> abcd{};
  std::string buf;  // What does not yet fill a block.
};

class zq_md5 {
 public:
  // Sixteen bytes, which the next digest overwrites.
  const std::string& CalcMD5(std::string_view bytes);
  // As 32 lower-case hexadecimal digits.
  std::string CalcMD5String(std::string_view bytes);
  const std::string& digest(std::string_view bytes) { return CalcMD5(bytes); }
  std::string digest_str(std::string_view bytes) { return CalcMD5String(bytes); }

  // For input that comes in pieces.
  void md5_init();
  void md5_append(std::string_view bytes);
  const std::string& md5_finish();

 private:
  void md5_process(std::string_view block);

  md5_state_t ms;
  std::string md5value;
};

class zq_challengeresponse_md5 {
 public:
  explicit zq_challengeresponse_md5(std::string_view key) : source(key) {}

  std::string hmac_md5(std::string_view message);
  std::string digest(std::string_view message) { return hmac_md5(message); }
  static std::string adding(std::string first, std::string_view second) { return first.append(second); }

 private:
  std::string source;
};

class zq_crc {
 public:
  // Both throw for a range outside the bytes.
  static int32_t crc32(std::string_view bytes, int32_t start, int32_t count);
  // The four bytes of that, folded into one.
  static uint8_t crc8(std::string_view bytes, int32_t start, int32_t count);
};

}  // namespace zambro
