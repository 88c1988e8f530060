// Whole zlib streams in one call.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zambro {

class zq_zlib {
 public:
  static constexpr int kDefaultLevel = -1;
  static constexpr int kBestLevel = 9;
  // A stream that holds more counts as broken, so that a small file cannot ask for all the memory there is.
  static constexpr int32_t kMaxPlainSize = 64 << 20;

  // The bytes written; 0 when the target is too small, and less on an error.
  static int32_t compress(std::string_view source, std::span<char> target, int level);
  static int32_t uncompress(std::string_view source, std::span<char> target);
  // The inflated size, found `probeSize` bytes at a time; -1 when the stream does not reach its end.
  static int32_t getplainsize(std::string_view source, int32_t probeSize);

  // The same with buffers of the right size. Nothing when zlib fails.
  static std::optional<std::string> Deflate(std::string_view bytes, int level = kDefaultLevel);
  static std::optional<std::string> Inflate(std::string_view stream);

  struct Zip {
    static std::string Compress(std::string_view bytes) { return Deflate(bytes, kBestLevel).value_or(""); }
    static std::string Uncompress(std::string_view stream) { return Inflate(stream).value_or(""); }
  };
};

}  // namespace zambro
