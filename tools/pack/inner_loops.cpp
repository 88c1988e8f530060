#include "pack/inner_loops.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zambro::pack {
namespace {

constexpr int kPixelSize = 4;

uint8_t* PixelAt(PixelView picture, int x, int y) {
  return picture.rgba + (static_cast<ptrdiff_t>(y) * picture.width + x) * kPixelSize;
}

}  // namespace

void CopyWithMargin(PixelView picture, PixelView target, int x, int y, int margin) {
  for (int row = -margin; row < picture.height + margin; ++row) {
    for (int column = -margin; column < picture.width + margin; ++column) {
      std::memcpy(
          PixelAt(target, x + column, y + row),
          PixelAt(picture, std::clamp(column, 0, picture.width - 1), std::clamp(row, 0, picture.height - 1)),
          kPixelSize);
    }
  }
}

void AddSamples(std::span<const float> samples, std::span<float> target) {
  for (size_t i = 0; i < samples.size(); ++i) target[i] += samples[i];
}

void LimitPeak(std::span<float> samples) {
  float peak = 1;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  for (float& sample : samples) sample /= peak;
}

}  // namespace zambro::pack
