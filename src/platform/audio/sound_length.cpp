/*
 * Works out a sound's length without decoding its samples. A RIFF file is walked chunk by chunk to
 * its data, whose size is divided by the byte rate. Any other is walked page by page as Ogg, and
 * the last sample count is divided by the sample rate. A rate that is not found stays 0, which
 * gives no length.
 */
#include "platform/audio/sound_length.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace zambro::audio {
namespace {

// Little-endian; 0 beyond the end.
template <class Number>
Number NumberAt(std::string_view bytes, size_t offset) {
  if (offset + sizeof(Number) > bytes.size()) return 0;
  Number number = 0;
  for (size_t i = 0; i < sizeof(Number); ++i) {
    // Through uint8_t first, since a negative char would set the higher bits too; widened before
    // the shift, which can reach 56.
    number |= static_cast<Number>(static_cast<uint8_t>(bytes[offset + i])) << (8 * i);
  }
  return number;
}

std::optional<float> Duration(uint64_t amount, uint32_t amountPerSecond) {
  if (amountPerSecond == 0) return std::nullopt;
  return static_cast<float>(static_cast<double>(amount) / amountPerSecond);
}

std::optional<float> WavLength(std::string_view file) {
  constexpr size_t kFirstChunk = 12;
  constexpr size_t kTagSize = 4;
  constexpr size_t kChunkHeaderSize = 8;
  constexpr size_t kByteRateOffset = 8;

  uint32_t byteRate = 0;
  for (size_t at = kFirstChunk; at + kChunkHeaderSize <= file.size();) {
    const std::string_view tag = file.substr(at, kTagSize);
    // substr cuts the body at the end of the file, so a chunk that claims more counts only the
    // bytes present.
    const std::string_view body = file.substr(at + kChunkHeaderSize, NumberAt<uint32_t>(file, at + kTagSize));
    if (tag == "fmt ") byteRate = NumberAt<uint32_t>(body, kByteRateOffset);
    if (tag == "data") return Duration(body.size(), byteRate);
    // Chunks are padded to an even size: a body of 5 bytes advances 8 + 5 + 1 = 14.
    at += kChunkHeaderSize + body.size() + body.size() % 2;
  }
  return std::nullopt;
}

// Each page tells how many samples there are up to its end.
std::optional<float> OggLength(std::string_view file) {
  constexpr size_t kSampleCountOffset = 6;
  constexpr size_t kPageHeaderSize = 27;  // Its last byte counts the segment sizes that follow.
  constexpr size_t kSampleRateOffset = 12;
  constexpr uint64_t kNoSampleCount = ~uint64_t{0};

  uint32_t sampleRate = 0;
  uint64_t samples = 0;
  while (file.size() >= kPageHeaderSize && file.starts_with("OggS")) {
    const std::string_view segments =
        file.substr(kPageHeaderSize, NumberAt<uint8_t>(file, kPageHeaderSize - 1));
    const auto count = NumberAt<uint64_t>(file, kSampleCountOffset);
    // A page on which no packet ends has no count, and the earlier one stands.
    if (count != kNoSampleCount) samples = count;
    file.remove_prefix(kPageHeaderSize + segments.size());

    if (sampleRate == 0 && file.starts_with("\1vorbis"))
      sampleRate = NumberAt<uint32_t>(file, kSampleRateOffset);
    // The segment sizes add up to the page's body. Removing more than the view holds would be
    // undefined, hence the minimum.
    for (const char size : segments)
      file.remove_prefix(std::min<size_t>(static_cast<uint8_t>(size), file.size()));
  }
  return Duration(samples, sampleRate);
}

}  // namespace

std::optional<float> SoundLength(std::string_view file) {
  return file.starts_with("RIFF") ? WavLength(file) : OggLength(file);
}

}  // namespace zambro::audio
