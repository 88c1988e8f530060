#include "core/zq/nibble_cipher.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace zambro {
namespace {

constexpr uint32_t kFileMappingSeed = 0x5A414D42;

const NibbleMapping& BuiltIn() {
  static const NibbleMapping kMapping = NibbleMapping::Shuffled(kFileMappingSeed);
  return kMapping;
}

NibbleMapping& Working() {
  static NibbleMapping mapping = BuiltIn();
  return mapping;
}

// Step `i` works on that nibble and the next, and the last step wraps around to the first.
struct Step {
  Step(Nibbles& data, const Nibbles& key, size_t i)
      : high(data[i]),
        low(data[(i + 1) % data.size()]),
        keyByte(zq_csm::bit4to8(key[2 * i % key.size()], key[(2 * i + 1) % key.size()])) {}

  uint8_t Read() const { return zq_csm::bit4to8(high, low); }
  void Write(uint8_t byte) const {
    high = byte >> 4;
    low = byte & 0xF;
  }

  uint8_t& high;
  uint8_t& low;
  uint8_t keyByte;
};

std::string RollKey(const NibbleMapping& mapping, Nibbles key, const Nibbles& ciphertext) {
  mapping.Encode(key, ciphertext);
  return zq_csm::bit4_to_bit8array(key);
}

}  // namespace

NibbleMapping NibbleMapping::Shuffled(uint32_t seed) {
  NibbleMapping mapping;
  std::iota(mapping.encoding.begin(), mapping.encoding.end(), 0);
  std::mt19937 random(seed);  // The standard fixes its sequence, though not that of std::shuffle.
  for (size_t n = mapping.encoding.size(); n > 1; --n) {
    std::swap(mapping.encoding[n - 1], mapping.encoding[random() % n]);
  }
  for (size_t value = 0; value < mapping.encoding.size(); ++value) {
    mapping.decoding[mapping.encoding[value]] = static_cast<uint8_t>(value);
  }
  return mapping;
}

void NibbleMapping::Encode(Nibbles& data, const Nibbles& key) const {
  if (key.empty()) return;
  for (size_t i = 0; i < data.size(); ++i) {
    const Step step(data, key, i);
    step.Write(encoding[step.Read() ^ step.keyByte]);
  }
}

void NibbleMapping::Decode(Nibbles& data, const Nibbles& key) const {
  if (key.empty()) return;
  for (size_t i = data.size(); i-- > 0;) {
    const Step step(data, key, i);
    step.Write(decoding[step.Read()] ^ step.keyByte);
  }
}

std::string NibbleMapping::EncodeBytes(std::span<char> data, std::string_view key, int passes) const {
  Nibbles nibbles = zq_csm::bit8_to_bit4array({data.data(), data.size()});
  const Nibbles keyNibbles = zq_csm::bit8_to_bit4array(key);
  for (int pass = 0; pass < passes; ++pass) Encode(nibbles, keyNibbles);
  std::ranges::copy(zq_csm::bit4_to_bit8array(nibbles), data.begin());
  return RollKey(*this, keyNibbles, nibbles);
}

std::string NibbleMapping::DecodeBytes(std::span<char> data, std::string_view key, int passes) const {
  Nibbles nibbles = zq_csm::bit8_to_bit4array({data.data(), data.size()});
  const Nibbles keyNibbles = zq_csm::bit8_to_bit4array(key);
  std::string nextKey = RollKey(*this, keyNibbles, nibbles);
  for (int pass = 0; pass < passes; ++pass) Decode(nibbles, keyNibbles);
  std::ranges::copy(zq_csm::bit4_to_bit8array(nibbles), data.begin());
  return nextKey;
}

void zq_csm::resetMapping() { Working() = BuiltIn(); }

void zq_csm::setMapping(const NibbleMapping::Table& encoding, const NibbleMapping::Table& decoding) {
  Working() = {encoding, decoding};
}

Nibbles zq_csm::bit8_to_bit4array(std::string_view bytes) {
  Nibbles nibbles;
  nibbles.reserve(2 * bytes.size());
  for (const char byte : bytes) {
    for (const uint8_t half : bit8to4(static_cast<uint8_t>(byte))) nibbles.push_back(half);
  }
  return nibbles;
}

std::string zq_csm::bit4_to_bit8array(const Nibbles& nibbles) {
  std::string bytes(nibbles.size() / 2, '\0');
  for (size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = static_cast<char>(bit4to8(nibbles[2 * i], nibbles[2 * i + 1]));
  return bytes;
}

void zq_csm::_4bit_encode(Nibbles& x, const Nibbles& k) { Working().Encode(x, k); }
void zq_csm::_4bit_decode(Nibbles& x, const Nibbles& k) { Working().Decode(x, k); }

void zq_csm::encode2(std::string& data, std::string& key) { key = Working().EncodeBytes(data, key, 2); }
void zq_csm::decode2(std::string& data, std::string& key) { key = Working().DecodeBytes(data, key, 2); }
void zq_csm::encode3(std::string& data, std::string& key) { key = Working().EncodeBytes(data, key, 3); }
void zq_csm::decode3(std::string& data, std::string& key) { key = Working().DecodeBytes(data, key, 3); }

}  // namespace zambro
