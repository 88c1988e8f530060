// A scrambler that keeps the length, for small files. It obscures; it does not protect.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zambro {

// Halves of bytes, the high one first.
using Nibbles = std::vector<uint8_t>;

// A permutation of the byte values and its inverse, and the passes that substitute pairs of nibbles by them.
// Data and key are whole bytes. When either is empty, nothing changes.
struct NibbleMapping {
  using Table = std::array<uint8_t, 256>;

  // The same for a seed on every machine and in every version: stored files depend on it.
  static NibbleMapping Shuffled(uint32_t seed);

  void Encode(Nibbles& data, const Nibbles& key) const;
  void Decode(Nibbles& data, const Nibbles& key) const;

  // Several passes over bytes. Both return the key enciphered with the ciphertext, which is the same at
  // either end.
  std::string EncodeBytes(std::span<char> data, std::string_view key, int passes) const;
  std::string DecodeBytes(std::span<char> data, std::string_view key, int passes) const;

  Table encoding{};
  Table decoding{};
};

class zq_csm {
 public:
  static void resetMapping();
  static void setMapping(const NibbleMapping::Table& encoding, const NibbleMapping::Table& decoding);

  static std::array<uint8_t, 2> bit8to4(uint8_t byte) {
    return {static_cast<uint8_t>(byte >> 4), static_cast<uint8_t>(byte & 0xF)};
  }
  static uint8_t bit4to8(uint8_t high, uint8_t low) { return static_cast<uint8_t>(high << 4 | low); }
  static Nibbles bit8_to_bit4array(std::string_view bytes);
  static std::string bit4_to_bit8array(const Nibbles& nibbles);

  // With empty data or an empty key, these change nothing.

  static void _4bit_encode(Nibbles& x, const Nibbles& k);
  static void _4bit_decode(Nibbles& x, const Nibbles& k);
  // In two or three passes. They change the key too, in the same way at either end.
  static void encode2(std::string& data, std::string& key);
  static void decode2(std::string& data, std::string& key);
  static void encode3(std::string& data, std::string& key);
  static void decode3(std::string& data, std::string& key);

  // A place to put a breakpoint; it prints nothing.
  static void dumpArray(std::string_view /*bytes*/) {}
};

}  // namespace zambro
