/*
 * Scrambles each byte by flipping bits with a fixed mask and then moving them by one of four
 * permutations, which a mode byte selects. EncryptString draws one mode per text and returns it
 * apart from the bytes, while DecryptString expects it in front of them.
 */
#include "core/save/encrypt.h"

#include <array>
#include <climits>

#include "core/logging/log.h"
#include "platform/device/clock.h"
#include "platform/device/random.h"
#include "platform/text/unicode.h"

namespace zambro {
namespace {

// Entry i is where bit i goes.
using Permutation = std::array<uint8_t, CHAR_BIT>;

constexpr uint8_t kMask = 0x9D;
// Each row must hold 0 to 7 once each, or two bits would land in one place and could not be told
// apart again. A changed row or mask makes texts that are already saved unreadable.
constexpr std::array<Permutation, 4> kPermutations{
    {{3, 6, 0, 5, 7, 1, 4, 2}, {5, 2, 7, 0, 6, 3, 1, 4}, {6, 4, 1, 7, 2, 0, 3, 5}, {2, 7, 4, 6, 0, 3, 5, 1}}};

// No UTF-8 text starts with such a byte, so no part of a scrambled file can pass for plain JSON.
constexpr int32_t kFirstMode = 0x80;
constexpr int32_t kEndOfModes = 0xC0;

// Its own, so that saving does not change which bricks come next.
RandomGenerator& Generator() {
  static RandomGenerator generator(clocks::Seed());
  return generator;
}

uint8_t DrawMode() { return static_cast<uint8_t>(Generator().Range(kFirstMode, kEndOfModes)); }

const Permutation& PermutationOf(uint8_t mode) { return kPermutations[mode % kPermutations.size()]; }

uint8_t Scramble(uint8_t byte, uint8_t mode) {
  int result = 0;
  // With mode 0x80, which picks row 0, the byte 0x41 becomes 0xDC under the mask; its set bits 2,
  // 3, 4, 6 and 7 go to 0, 5, 7, 4 and 2, which gives 0xB5.
  for (int bit = 0; bit < CHAR_BIT; ++bit) result |= ((byte ^ kMask) >> bit & 1) << PermutationOf(mode)[bit];
  return static_cast<uint8_t>(result);
}

uint8_t Unscramble(uint8_t byte, uint8_t mode) {
  int result = 0;
  for (int bit = 0; bit < CHAR_BIT; ++bit) result |= (byte >> PermutationOf(mode)[bit] & 1) << bit;
  // The mask comes off last because Scramble puts it on first.
  return static_cast<uint8_t>(result ^ kMask);
}

}  // namespace

uint8_t Encrypt::EncryptString(std::string_view text, std::string& bytes) {
  bytes = text::DecodeUtf8(text);
  if (bytes.empty()) return 0;
  const uint8_t mode = DrawMode();
  for (char& byte : bytes) byte = static_cast<char>(Scramble(static_cast<uint8_t>(byte), mode));
  return mode;
}

std::string Encrypt::DecryptString(std::string_view block) {
  if (block.empty()) return {};
  const auto mode = static_cast<uint8_t>(block.front());
  std::string result(block.substr(1));
  for (char& byte : result) byte = static_cast<char>(Unscramble(static_cast<uint8_t>(byte), mode));
  if (text::IsValidUtf8(result)) return result;
  FWDebugUtil::LogError("DecryptString Error {0}.", "the text is not UTF-8");
  return {};
}

void Encrypt::TestDecrypt() {
  constexpr int kCycles = 10'000;
  // Only the byte and the row matter, 256 * 4 = 1024 cases, so this many random draws are likely
  // to meet them all.
  for (int cycle = 0; cycle < kCycles; ++cycle) {
    const uint8_t mode = DrawMode();
    const auto byte = static_cast<uint8_t>(Generator().NextBits());
    if (Unscramble(Scramble(byte, mode), mode) != byte) {
      FWDebugUtil::LogError("DecryptString Error.{0},{1}", mode, byte);
    }
  }
}

}  // namespace zambro
