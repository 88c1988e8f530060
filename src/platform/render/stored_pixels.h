// A texture's pixels in the form they were stored in: plain or in compressed blocks, with or without the
// smaller levels that trilinear filtering reads. Safe on any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/image.h"

namespace zambro {

// Each compressed one stores 4 by 4 pixels in a block, rows of blocks from the top, and a level whose side is
// not a multiple of 4 fills its last blocks out.
enum class PixelFormat : uint8_t {
  Rgba,      // four bytes a pixel with straight alpha
  Bc1,       // 8 bytes a block, colour only: every pixel is opaque
  Etc2Rgba,  // 16 bytes a block: 8 of alpha, then 8 of colour, with straight alpha
};

// The bytes of one level of that size.
int64_t LevelSize(PixelFormat format, int width, int height);
// The whole picture and every smaller level, each half as wide and high, rounded down, down to 1 by 1.
int FullChainLength(int width, int height);
// Straight alpha. Throws when there are too few bytes.
Image Decode(PixelFormat format, int width, int height, std::string_view bytes);

struct StoredPixels {
  StoredPixels() = default;
  // Plain pixels, without smaller levels: what most sources read.
  StoredPixels(Image image);  // NOLINT(*-explicit-*): a source may return an image as it is.
  // Blocks of a compressed format.
  StoredPixels(PixelFormat format, int width, int height, int levelCount, std::string blocks);

  int Width() const { return mWidth; }
  int Height() const { return mHeight; }
  PixelFormat Format() const { return mFormat; }
  // 1, or the length of the full chain.
  int LevelCount() const { return mLevelCount; }
  bool IsCompressed() const { return mFormat != PixelFormat::Rgba; }

  // The blocks of one level of a compressed format, and its size.
  std::string_view Blocks(int level) const;
  int LevelWidth(int level) const;
  int LevelHeight(int level) const;

  // The whole picture, decoded if need be.
  Image TakeWhole() &&;
  // Every level there is, decoded if need be.
  std::vector<Image> TakeLevels() &&;

 private:
  PixelFormat mFormat = PixelFormat::Rgba;
  int mWidth = 0;
  int mHeight = 0;
  int mLevelCount = 1;
  std::vector<Image> mImages;  // Plain pixels, a level each.
  std::string mBlocks;         // A compressed format's, every level back to back.

  friend StoredPixels WithLevels(std::vector<Image> levels);
};

// Plain pixels with their smaller levels as stored: the whole picture first.
StoredPixels WithLevels(std::vector<Image> levels);

}  // namespace zambro
