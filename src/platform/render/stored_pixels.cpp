/*
 * Keeps a texture either as plain images, one per level, or as a single string of compressed
 * blocks, and decodes the latter on demand. LevelSize is the common measure: the constructor
 * checks the string's length with it, Blocks finds a level's offset with it, and Decode refuses
 * short input with it. The Take methods move plain images out, so they are called on an object
 * that is given up.
 */
#include "platform/render/stored_pixels.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "platform/render/block_decoding.h"

namespace zambro {
namespace {

constexpr int kBlockSide = 4;

int64_t BlockSize(PixelFormat format) { return format == PixelFormat::Bc1 ? 8 : 16; }

// Rounds up: a side of 4 needs 1 block, a side of 5 needs 2.
int Blocks(int side) { return (side + kBlockSide - 1) / kBlockSide; }

// A side that would reach 0 stays at 1: 10 by 6 shrinks to 5 by 3, 2 by 1 and 1 by 1.
int Smaller(int side, int level) { return std::max(side >> level, 1); }

// The caller must have checked the length, as the pointer moves on a whole block each time. At the
// right and bottom edges the padding pixels of a block are decoded but not copied.
template <size_t kSize>
Image DecodeBlocks(int width, int height, std::string_view bytes,
                   DecodedBlock (*decode)(std::span<const uint8_t, kSize>)) {
  Image image(width, height);
  const auto* block = reinterpret_cast<const uint8_t*>(bytes.data());
  for (int top = 0; top < height; top += kBlockSide) {
    for (int left = 0; left < width; left += kBlockSide, block += kSize) {
      const DecodedBlock pixels = decode(std::span<const uint8_t, kSize>(block, kSize));
      for (int y = 0; y < std::min(kBlockSide, height - top); ++y) {
        for (int x = 0; x < std::min(kBlockSide, width - left); ++x) {
          image.At(left + x, top + y) = pixels[static_cast<size_t>(y * kBlockSide + x)];
        }
      }
    }
  }
  return image;
}

}  // namespace

int64_t LevelSize(PixelFormat format, int width, int height) {
  if (format == PixelFormat::Rgba) return int64_t{width} * height * static_cast<int64_t>(sizeof(Pixel));
  // Multiplied in 64 bits. A 10 by 6 level in Bc1 takes 3 * 2 * 8 = 48 bytes.
  return int64_t{Blocks(width)} * Blocks(height) * BlockSize(format);
}

int FullChainLength(int width, int height) {
  // The longer side decides: 10 by 6 has 4 levels, since 10 >> 4 is the first shift to give 0.
  int levels = 1;
  while ((width >> levels) > 0 || (height >> levels) > 0) ++levels;
  return levels;
}

Image Decode(PixelFormat format, int width, int height, std::string_view bytes) {
  // Must come before the decoders, which read without looking at the length. Surplus bytes pass.
  if (std::cmp_less(bytes.size(), LevelSize(format, width, height))) {
    throw std::runtime_error("the data is cut off");
  }
  switch (format) {
    case PixelFormat::Rgba: return Image::FromBytes(width, height, bytes);
    case PixelFormat::Bc1: return DecodeBlocks<8>(width, height, bytes, DecodeBc1Block);
    case PixelFormat::Etc2Rgba: return DecodeBlocks<16>(width, height, bytes, DecodeEtc2RgbaBlock);
  }
  throw std::runtime_error(fmt::format("the pixel format {} is unknown", static_cast<int>(format)));
}

// The sizes are read before the image is moved from, because mWidth and mHeight are declared
// before mImages.
StoredPixels::StoredPixels(Image image)
    : mWidth(image.Width()), mHeight(image.Height()), mImages{std::move(image)} {}

StoredPixels::StoredPixels(PixelFormat format, int width, int height, int levelCount, std::string blocks)
    : mFormat(format), mWidth(width), mHeight(height), mLevelCount(levelCount), mBlocks(std::move(blocks)) {
  int64_t size = 0;
  for (int level = 0; level < levelCount; ++level)
    size += LevelSize(format, LevelWidth(level), LevelHeight(level));
  // The length must match exactly: 10 by 6 in Bc1 with 4 levels needs 48 + 16 + 8 + 8 = 80 bytes.
  // Plain pixels are refused because they belong in mImages.
  if (format == PixelFormat::Rgba || std::cmp_not_equal(mBlocks.size(), size)) {
    throw std::invalid_argument("the blocks do not match their format and size");
  }
}

StoredPixels WithLevels(std::vector<Image> levels) {
  // The first image sets the width and height from which the sizes of the other levels are
  // derived.
  StoredPixels stored(levels.empty() ? Image() : std::move(levels.front()));
  stored.mLevelCount = static_cast<int>(levels.size());
  for (size_t level = 1; level < levels.size(); ++level) stored.mImages.push_back(std::move(levels[level]));
  return stored;
}

int StoredPixels::LevelWidth(int level) const { return Smaller(mWidth, level); }
int StoredPixels::LevelHeight(int level) const { return Smaller(mHeight, level); }

// In that example level 2 starts at 48 + 16 = 64. The view points into mBlocks, so it must not
// outlive this object.
std::string_view StoredPixels::Blocks(int level) const {
  int64_t offset = 0;
  for (int smaller = 0; smaller < level; ++smaller) {
    offset += LevelSize(mFormat, LevelWidth(smaller), LevelHeight(smaller));
  }
  return std::string_view(mBlocks).substr(
      static_cast<size_t>(offset),
      static_cast<size_t>(LevelSize(mFormat, LevelWidth(level), LevelHeight(level))));
}

Image StoredPixels::TakeWhole() && {
  if (!IsCompressed()) return mImages.empty() ? Image() : std::move(mImages.front());
  return Decode(mFormat, mWidth, mHeight, Blocks(0));
}

std::vector<Image> StoredPixels::TakeLevels() && {
  if (!IsCompressed()) return std::move(mImages);
  std::vector<Image> levels;
  for (int level = 0; level < mLevelCount; ++level) {
    levels.push_back(Decode(mFormat, LevelWidth(level), LevelHeight(level), Blocks(level)));
  }
  return levels;
}

}  // namespace zambro
