#include "platform/render/block_decoding.h"

#include <algorithm>

namespace zambro {
namespace {

constexpr int kSide = 4;
constexpr int kFull = 255;

uint8_t Clamped(int value) { return static_cast<uint8_t>(std::clamp(value, 0, kFull)); }

// Widens a channel of `bits` bits to 8 by repeating its high bits below it, so that 0 stays 0 and the
// highest value becomes 255.
int Widen(int value, int bits) {
  int wide = value << (8 - bits);
  for (int filled = bits; filled < 8; filled += bits) wide |= wide >> bits;
  return wide & kFull;
}

// The bits `high` down to `low` of a big-endian word.
int Bits(uint64_t word, int high, int low) {
  return static_cast<int>((word >> low) & ((uint64_t{1} << (high - low + 1)) - 1));
}

uint64_t BigEndian(std::span<const uint8_t, 8> bytes) {
  uint64_t word = 0;
  for (const uint8_t byte : bytes) word = word << 8 | byte;
  return word;
}

// Blocks of the colour and alpha formats index their pixels down each column, from the top left.
int ColumnIndex(int x, int y) { return x * kSide + y; }

struct Rgb {
  int r = 0, g = 0, b = 0;
};

Pixel Opaque(Rgb colour) { return {Clamped(colour.r), Clamped(colour.g), Clamped(colour.b), kFull}; }
Rgb Plus(Rgb colour, int amount) { return {colour.r + amount, colour.g + amount, colour.b + amount}; }

Rgb FromRgb565(uint16_t colour) {
  return {Widen(colour >> 11, 5), Widen(colour >> 5 & 0x3F, 6), Widen(colour & 0x1F, 5)};
}

// Each row is one table's modifiers for the index's values 0 to 7.
constexpr std::array<std::array<int, 8>, 16> kAlphaModifiers = {{
    {-3, -6, -9, -15, 2, 5, 8, 14},
    {-3, -7, -10, -13, 2, 6, 9, 12},
    {-2, -5, -8, -13, 1, 4, 7, 12},
    {-2, -4, -6, -13, 1, 3, 5, 12},
    {-3, -6, -8, -12, 2, 5, 7, 11},
    {-3, -7, -9, -11, 2, 6, 8, 10},
    {-4, -7, -8, -11, 3, 6, 7, 10},
    {-3, -5, -8, -11, 2, 4, 7, 10},
    {-2, -6, -8, -10, 1, 5, 7, 9},
    {-2, -5, -8, -10, 1, 4, 7, 9},
    {-2, -4, -8, -10, 1, 3, 7, 9},
    {-2, -5, -7, -10, 1, 4, 6, 9},
    {-3, -4, -7, -10, 2, 3, 6, 9},
    {-1, -2, -3, -10, 0, 1, 2, 9},
    {-4, -6, -8, -9, 3, 5, 7, 8},
    {-3, -5, -7, -9, 2, 4, 6, 8},
}};

// For the index values 0 to 3 of a pixel: small up, large up, small down, large down.
constexpr std::array<std::array<int, 2>, 8> kIntensities = {
    {{2, 8}, {5, 17}, {9, 29}, {13, 42}, {18, 60}, {24, 80}, {33, 106}, {47, 183}}};
constexpr std::array<int, 8> kDistances = {3, 6, 11, 16, 23, 32, 41, 64};

// A pixel's 2-bit index: its high bit in the upper half of the low word, its low bit in the lower half.
int PixelIndex(uint64_t word, int x, int y) {
  const int at = ColumnIndex(x, y);
  return Bits(word, at + 16, at + 16) << 1 | Bits(word, at, at);
}

void Alpha(uint64_t word, DecodedBlock& pixels) {
  const int base = Bits(word, 63, 56);
  const int multiplier = Bits(word, 55, 52);
  const std::array<int, 8>& modifiers = kAlphaModifiers[static_cast<size_t>(Bits(word, 51, 48))];
  for (int x = 0; x < kSide; ++x) {
    for (int y = 0; y < kSide; ++y) {
      const int at = 45 - 3 * ColumnIndex(x, y);
      pixels[static_cast<size_t>(y * kSide + x)].a =
          Clamped(base + modifiers[static_cast<size_t>(Bits(word, at + 2, at))] * multiplier);
    }
  }
}

// Two halves of 2 by 4 or 4 by 2 pixels, each with a base colour and a table of intensities.
void Halves(uint64_t word, Rgb first, Rgb second, DecodedBlock& pixels) {
  const bool isStacked = Bits(word, 32, 32) != 0;
  const std::array<int, 2> tables = {Bits(word, 39, 37), Bits(word, 36, 34)};
  for (int x = 0; x < kSide; ++x) {
    for (int y = 0; y < kSide; ++y) {
      const bool isSecond = (isStacked ? y : x) >= kSide / 2;
      const std::array<int, 2>& steps = kIntensities[static_cast<size_t>(tables[isSecond ? 1 : 0])];
      const int index = PixelIndex(word, x, y);
      const int step = steps[static_cast<size_t>(index & 1)];
      const Pixel colour = Opaque(Plus(isSecond ? second : first, (index & 2) != 0 ? -step : step));
      Pixel& pixel = pixels[static_cast<size_t>(y * kSide + x)];
      pixel = {colour.r, colour.g, colour.b, pixel.a};
    }
  }
}

// Four colours that the pixels' indices choose from directly.
void Painted(uint64_t word, const std::array<Rgb, 4>& paints, DecodedBlock& pixels) {
  for (int x = 0; x < kSide; ++x) {
    for (int y = 0; y < kSide; ++y) {
      const Pixel colour = Opaque(paints[static_cast<size_t>(PixelIndex(word, x, y))]);
      Pixel& pixel = pixels[static_cast<size_t>(y * kSide + x)];
      pixel = {colour.r, colour.g, colour.b, pixel.a};
    }
  }
}

Rgb Widened4(int r, int g, int b) { return {Widen(r, 4), Widen(g, 4), Widen(b, 4)}; }

void TMode(uint64_t word, DecodedBlock& pixels) {
  const Rgb first =
      Widened4(Bits(word, 60, 59) << 2 | Bits(word, 57, 56), Bits(word, 55, 52), Bits(word, 51, 48));
  const Rgb second = Widened4(Bits(word, 47, 44), Bits(word, 43, 40), Bits(word, 39, 36));
  const int distance = kDistances[static_cast<size_t>(Bits(word, 35, 34) << 1 | Bits(word, 32, 32))];
  Painted(word, {first, Plus(second, distance), second, Plus(second, -distance)}, pixels);
}

void HMode(uint64_t word, DecodedBlock& pixels) {
  const int r1 = Bits(word, 62, 59);
  const int g1 = Bits(word, 58, 56) << 1 | Bits(word, 52, 52);
  const int b1 = Bits(word, 51, 51) << 3 | Bits(word, 49, 47);
  const int r2 = Bits(word, 46, 43);
  const int g2 = Bits(word, 42, 39);
  const int b2 = Bits(word, 38, 35);
  // The order of the two colours gives the distance's lowest bit.
  const int order = (r1 << 8 | g1 << 4 | b1) >= (r2 << 8 | g2 << 4 | b2) ? 1 : 0;
  const int distance =
      kDistances[static_cast<size_t>(Bits(word, 34, 34) << 2 | Bits(word, 32, 32) << 1 | order)];
  const Rgb first = Widened4(r1, g1, b1);
  const Rgb second = Widened4(r2, g2, b2);
  Painted(word,
          {Plus(first, distance), Plus(first, -distance), Plus(second, distance), Plus(second, -distance)},
          pixels);
}

// Colours at the block's corners, spread over it.
void Planar(uint64_t word, DecodedBlock& pixels) {
  const Rgb origin = {Widen(Bits(word, 62, 57), 6), Widen(Bits(word, 56, 56) << 6 | Bits(word, 54, 49), 7),
                      Widen(Bits(word, 48, 48) << 5 | Bits(word, 44, 43) << 3 | Bits(word, 41, 39), 6)};
  const Rgb across = {Widen(Bits(word, 38, 34) << 1 | Bits(word, 32, 32), 6), Widen(Bits(word, 31, 25), 7),
                      Widen(Bits(word, 24, 19), 6)};
  const Rgb down = {Widen(Bits(word, 18, 13), 6), Widen(Bits(word, 12, 6), 7), Widen(Bits(word, 5, 0), 6)};
  const auto channel = [](int o, int h, int v, int x, int y) {
    return (x * (h - o) + y * (v - o) + 4 * o + 2) >> 2;
  };
  for (int x = 0; x < kSide; ++x) {
    for (int y = 0; y < kSide; ++y) {
      const Pixel colour =
          Opaque({channel(origin.r, across.r, down.r, x, y), channel(origin.g, across.g, down.g, x, y),
                  channel(origin.b, across.b, down.b, x, y)});
      Pixel& pixel = pixels[static_cast<size_t>(y * kSide + x)];
      pixel = {colour.r, colour.g, colour.b, pixel.a};
    }
  }
}

// A difference of 3 bits, from -4 to 3.
int Signed3(int bits) { return bits >= 4 ? bits - 8 : bits; }

// The mode hides in the differential one: a second colour that would leave the range of red, green or blue
// says T, H or planar.
void Colour(uint64_t word, DecodedBlock& pixels) {
  if (Bits(word, 33, 33) == 0) {
    Halves(word, Widened4(Bits(word, 63, 60), Bits(word, 55, 52), Bits(word, 47, 44)),
           Widened4(Bits(word, 59, 56), Bits(word, 51, 48), Bits(word, 43, 40)), pixels);
    return;
  }
  const int r = Bits(word, 63, 59);
  const int g = Bits(word, 55, 51);
  const int b = Bits(word, 47, 43);
  const int r2 = r + Signed3(Bits(word, 58, 56));
  const int g2 = g + Signed3(Bits(word, 50, 48));
  const int b2 = b + Signed3(Bits(word, 42, 40));
  constexpr int kMost = 31;
  if (r2 < 0 || r2 > kMost) return TMode(word, pixels);
  if (g2 < 0 || g2 > kMost) return HMode(word, pixels);
  if (b2 < 0 || b2 > kMost) return Planar(word, pixels);
  Halves(word, {Widen(r, 5), Widen(g, 5), Widen(b, 5)}, {Widen(r2, 5), Widen(g2, 5), Widen(b2, 5)}, pixels);
}

}  // namespace

DecodedBlock DecodeBc1Block(std::span<const uint8_t, 8> block) {
  const auto first = static_cast<uint16_t>(block[0] | block[1] << 8);
  const auto second = static_cast<uint16_t>(block[2] | block[3] << 8);
  const Rgb a = FromRgb565(first);
  const Rgb b = FromRgb565(second);
  // Rounded. Drivers differ by a step here, which the format allows.
  const auto mix = [](Rgb x, Rgb y, int xShare, int yShare) {
    const int whole = xShare + yShare;
    const auto channel = [&](int from, int to) { return (xShare * from + yShare * to + whole / 2) / whole; };
    return Rgb{channel(x.r, y.r), channel(x.g, y.g), channel(x.b, y.b)};
  };
  const std::array<Rgb, 4> colours = first > second ? std::array{a, b, mix(a, b, 2, 1), mix(a, b, 1, 2)}
                                                    : std::array{a, b, mix(a, b, 1, 1), Rgb{}};
  const uint32_t indices = block[4] | block[5] << 8 | block[6] << 16 | static_cast<uint32_t>(block[7]) << 24;
  DecodedBlock pixels;
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = Opaque(colours[indices >> (2 * i) & 3]);
  return pixels;
}

DecodedBlock DecodeEtc2RgbaBlock(std::span<const uint8_t, 16> block) {
  DecodedBlock pixels;
  Alpha(BigEndian(block.first<8>()), pixels);
  Colour(BigEndian(block.last<8>()), pixels);
  return pixels;
}

}  // namespace zambro
