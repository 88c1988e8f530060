/*
 * Packs and unpacks whole zlib streams between memory buffers. A z_stream is pointed at the input,
 * initialised, then aimed at the output and run. Deflate sizes its buffer by zlib's upper bound,
 * while Inflate decodes twice: once to count the bytes, then into a string of exactly that size.
 */
#include "core/zq/zlib_streams.h"

#include <algorithm>

#define ZLIB_CONST
#include <zlib.h>

#include "platform/base/scope_exit.h"

namespace zambro {
namespace {

constexpr int32_t kProbeSize = 128;

// The zeroed fields make zlib use its own allocator. The bytes are borrowed, so they must outlive
// the stream.
z_stream StreamOver(std::string_view source) {
  z_stream stream{};
  stream.next_in = reinterpret_cast<const Bytef*>(source.data());
  stream.avail_in = static_cast<uInt>(source.size());
  return stream;
}

void AimAt(z_stream& stream, std::span<char> target) {
  stream.next_out = reinterpret_cast<Bytef*>(target.data());
  stream.avail_out = static_cast<uInt>(target.size());
}

// Z_BUF_ERROR with room left in the target means the input ran out, so it stays an error, -5. The
// min turns the positive Z_NEED_DICT, 2, into -1, lest it pass for a size.
int32_t ResultOf(int status, const z_stream& stream) {
  if (status == Z_STREAM_END) return static_cast<int32_t>(stream.total_out);
  const bool isTargetFull = status == Z_OK || (status == Z_BUF_ERROR && stream.avail_out == 0);
  return isTargetFull ? 0 : std::min(status, -1);
}

}  // namespace

int32_t zq_zlib::compress(std::string_view source, std::span<char> target, int level) {
  z_stream stream = StreamOver(source);
  if (const int status = deflateInit(&stream, level); status != Z_OK) return status;
  const ScopeExit end([&stream] { deflateEnd(&stream); });
  AimAt(stream, target);
  return ResultOf(deflate(&stream, Z_FINISH), stream);
}

int32_t zq_zlib::uncompress(std::string_view source, std::span<char> target) {
  z_stream stream = StreamOver(source);
  if (const int status = inflateInit(&stream); status != Z_OK) return status;
  const ScopeExit end([&stream] { inflateEnd(&stream); });
  AimAt(stream, target);
  return ResultOf(inflate(&stream, Z_FINISH), stream);
}

int32_t zq_zlib::getplainsize(std::string_view source, int32_t probeSize) {
  z_stream stream = StreamOver(source);
  if (inflateInit(&stream) != Z_OK) return -1;
  const ScopeExit end([&stream] { inflateEnd(&stream); });

  std::string probe(std::max(probeSize, 0), '\0');
  int status = Z_OK;
  // Each round overwrites the probe, as only total_out matters: 300 bytes through a probe of 128
  // give 128, 256, then 300 with Z_STREAM_END.
  while (status == Z_OK && stream.total_out <= kMaxPlainSize) {
    AimAt(stream, probe);
    status = inflate(&stream, Z_NO_FLUSH);
  }
  return status == Z_STREAM_END && stream.total_out <= kMaxPlainSize ? static_cast<int32_t>(stream.total_out)
                                                                     : -1;
}

std::optional<std::string> zq_zlib::Deflate(std::string_view bytes, int level) {
  std::string stream(compressBound(bytes.size()), '\0');
  const int32_t size = compress(bytes, stream, level);
  // Even empty input packs to a header and a checksum, so 0 is a failure here too.
  if (size <= 0) return std::nullopt;
  stream.resize(size);
  return stream;
}

std::optional<std::string> zq_zlib::Inflate(std::string_view stream) {
  const int32_t size = getplainsize(stream, kProbeSize);
  if (size < 0) return std::nullopt;
  std::string bytes(size, '\0');
  return uncompress(stream, bytes) == size ? std::optional(std::move(bytes)) : std::nullopt;
}

}  // namespace zambro
