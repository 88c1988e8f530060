#include "core/zq/digests.h"

#include <bit>
#include <climits>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include <zlib.h>

#include "platform/text/encoding.h"

namespace zambro {
namespace {

static_assert(std::endian::native == std::endian::little, "words are copied as they lie in memory");

constexpr size_t kBlockSize = 64;
constexpr int kSteps = 64;
constexpr int kStepsInRound = 16;
constexpr std::array<uint32_t, 4> kFirstState{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
constexpr int kRotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};
constexpr char kInnerPad = 0x36;
constexpr char kOuterPad = 0x5C;

uint32_t SineOfStep(int step) {
  static const auto kSines = [] {
    std::array<uint32_t, kSteps> sines{};
    for (int i = 0; i < kSteps; ++i)
      sines[i] = static_cast<uint32_t>(std::ldexp(std::abs(std::sin(i + 1.0)), 32));
    return sines;
  }();
  return kSines[step];
}

// The round's function of three words, plus the word of the block that the step takes.
uint32_t Mix(int step, uint32_t b, uint32_t c, uint32_t d, const std::array<uint32_t, kStepsInRound>& words) {
  switch (step / kStepsInRound) {
    case 0: return ((b & c) | (~b & d)) + words[step];
    case 1: return ((b & d) | (c & ~d)) + words[(5 * step + 1) % kStepsInRound];
    case 2: return (b ^ c ^ d) + words[(3 * step + 5) % kStepsInRound];
    default: return (c ^ (b | ~d)) + words[7 * step % kStepsInRound];
  }
}

template <class T>
std::string BytesOf(const T& value) {
  return {reinterpret_cast<const char*>(&value), sizeof value};
}

std::string PaddedKey(std::string key, char pad) {
  key.resize(kBlockSize);
  for (char& byte : key) byte = static_cast<char>(byte ^ pad);
  return key;
}

}  // namespace

const std::string& zq_md5::CalcMD5(std::string_view bytes) {
  md5_init();
  md5_append(bytes);
  return md5_finish();
}

std::string zq_md5::CalcMD5String(std::string_view bytes) { return text::ToHex(CalcMD5(bytes)); }

void zq_md5::md5_init() { ms = {.abcd = kFirstState}; }

void zq_md5::md5_append(std::string_view bytes) {
  ms.count += uint64_t{CHAR_BIT} * bytes.size();
  while (!bytes.empty()) {
    const std::string_view piece = bytes.substr(0, kBlockSize - ms.buf.size());
    bytes.remove_prefix(piece.size());
    if (ms.buf.append(piece).size() < kBlockSize) break;
    md5_process(ms.buf);
    ms.buf.clear();
  }
}

const std::string& zq_md5::md5_finish() {
  const std::string length = BytesOf(ms.count);
  md5_append("\x80");
  md5_append(std::string((2 * kBlockSize - length.size() - ms.buf.size()) % kBlockSize, '\0'));
  md5_append(length);
  return md5value = BytesOf(ms.abcd);
}

void zq_md5::md5_process(std::string_view block) {
  std::array<uint32_t, kStepsInRound> words{};
  std::memcpy(words.data(), block.data(), kBlockSize);
  std::array<uint32_t, 4> state = ms.abcd;
  for (int step = 0; step < kSteps; ++step) {
    const auto [a, b, c, d] = state;
    const uint32_t sum = a + Mix(step, b, c, d, words) + SineOfStep(step);
    state = {d, b + std::rotl(sum, kRotations[step / kStepsInRound][step % 4]), b, c};
  }
  for (size_t i = 0; i < state.size(); ++i) ms.abcd[i] += state[i];
}

std::string zq_challengeresponse_md5::hmac_md5(std::string_view message) {
  zq_md5 md5;
  if (source.size() > kBlockSize) source = md5.CalcMD5(source);
  const std::string inner = md5.CalcMD5(adding(PaddedKey(source, kInnerPad), message));
  return md5.CalcMD5(adding(PaddedKey(source, kOuterPad), inner));
}

int32_t zq_crc::crc32(std::string_view bytes, int32_t start, int32_t count) {
  if (count <= 0) return 0;
  if (start < 0 || int64_t{start} + count > std::ssize(bytes))
    throw std::out_of_range("the range is outside the bytes");
  return static_cast<int32_t>(::crc32(0, reinterpret_cast<const Bytef*>(bytes.data()) + start, count));
}

uint8_t zq_crc::crc8(std::string_view bytes, int32_t start, int32_t count) {
  const auto crc = static_cast<uint32_t>(crc32(bytes, start, count));
  return static_cast<uint8_t>(crc ^ crc >> 8 ^ crc >> 16 ^ crc >> 24);
}

}  // namespace zambro
