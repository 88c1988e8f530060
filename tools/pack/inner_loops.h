// The loops that visit every pixel or sample. Every preset compiles them optimised, because the build runs
// them.
#pragma once

#include <cstdint>
#include <span>

namespace zambro::pack {

// Rows of four-byte pixels with straight alpha.
struct PixelView {
  uint8_t* rgba;
  int width;
  int height;
};

// Copies the picture to (x, y) and repeats its outermost pixels `margin` times all round.
void CopyWithMargin(PixelView picture, PixelView target, int x, int y, int margin);

// Whether the columns from `first` up to `end` are all alike; and the same of rows.
bool ColumnsAlike(PixelView picture, int first, int end);
bool RowsAlike(PixelView picture, int first, int end);

// Copies the picture into the smaller target, leaving out as many columns as it is narrower from `column` on,
// and as many rows as it is lower from `row` on.
void CopyLeavingOut(PixelView picture, PixelView target, int column, int row);

// `target` is at least as long as `samples`.
void AddSamples(std::span<const float> samples, std::span<float> target);

// Turns the sound down as far as it takes not to clip.
void LimitPeak(std::span<float> samples);

}  // namespace zambro::pack
