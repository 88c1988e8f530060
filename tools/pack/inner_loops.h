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

// `target` is at least as long as `samples`.
void AddSamples(std::span<const float> samples, std::span<float> target);

// Turns the sound down as far as it takes not to clip.
void LimitPeak(std::span<float> samples);

}  // namespace zambro::pack
