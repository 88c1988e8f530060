/*
 * Works on raw four-byte pixels and float samples in memory that the caller owns, and checks no
 * bounds: sizes, positions and margins must fit. The pixel functions find their bytes through one
 * address calculation, which takes rows to follow each other without padding.
 */
#include "pack/inner_loops.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zambro::pack {
namespace {

constexpr int kPixelSize = 4;

uint8_t* PixelAt(PixelView picture, int x, int y) {
  // Widened before multiplying, so that the offset is not worked out in int. With a width of 10,
  // pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
  return picture.rgba + (static_cast<ptrdiff_t>(y) * picture.width + x) * kPixelSize;
}

}  // namespace

void CopyWithMargin(PixelView picture, PixelView target, int x, int y, int margin) {
  for (int row = -margin; row < picture.height + margin; ++row) {
    for (int column = -margin; column < picture.width + margin; ++column) {
      // Clamping repeats the edge: column -1 reads column 0 but is written to x - 1, so the target
      // needs room for the margin on every side.
      std::memcpy(
          PixelAt(target, x + column, y + row),
          PixelAt(picture, std::clamp(column, 0, picture.width - 1), std::clamp(row, 0, picture.height - 1)),
          kPixelSize);
    }
  }
}

bool ColumnsAlike(PixelView picture, int first, int end) {
  for (int row = 0; row < picture.height; ++row) {
    for (int column = first + 1; column < end; ++column) {
      if (std::memcmp(PixelAt(picture, column, row), PixelAt(picture, first, row), kPixelSize) != 0)
        return false;
    }
  }
  return true;
}

bool RowsAlike(PixelView picture, int first, int end) {
  const size_t rowSize = static_cast<size_t>(picture.width) * kPixelSize;
  for (int row = first + 1; row < end; ++row) {
    if (std::memcmp(PixelAt(picture, 0, row), PixelAt(picture, 0, first), rowSize) != 0) return false;
  }
  return true;
}

void CopyLeavingOut(PixelView picture, PixelView target, int column, int row) {
  // From a width of 10 to one of 7 with `column` 4, columns 0 to 3 and 7 to 9 are kept.
  const int columnsOut = picture.width - target.width;
  const int rowsOut = picture.height - target.height;
  for (int y = 0; y < target.height; ++y) {
    const int fromRow = y < row ? y : y + rowsOut;
    std::memcpy(PixelAt(target, 0, y), PixelAt(picture, 0, fromRow),
                static_cast<size_t>(column) * kPixelSize);
    std::memcpy(PixelAt(target, column, y), PixelAt(picture, column + columnsOut, fromRow),
                static_cast<size_t>(target.width - column) * kPixelSize);
  }
}

void AddSamples(std::span<const float> samples, std::span<float> target) {
  for (size_t i = 0; i < samples.size(); ++i) target[i] += samples[i];
}

void LimitPeak(std::span<float> samples) {
  // Starting at 1 leaves quieter sound as it is; a peak of 2 halves every sample.
  float peak = 1;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  for (float& sample : samples) sample /= peak;
}

}  // namespace zambro::pack
