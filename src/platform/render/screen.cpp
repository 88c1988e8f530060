/*
 * Holds the design size and the safe area, and derives from the size a pixel density and the place
 * of the picture in a window.
 */
#include "platform/render/screen.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/render/image.h"

namespace zambro::screen {
namespace {

constexpr float kDiagonalInches = 5.5f;

glm::ivec2 gSize = kDefaultSize;
Rect gSafeArea{0.f, 0.f, kDefaultSize.x, kDefaultSize.y};

}  // namespace

int Width() { return gSize.x; }

int Height() { return gSize.y; }

void SetSize(int width, int height) {
  if (std::min(width, height) < 1 || std::max(width, height) > Image::kMaxSide) {
    throw std::invalid_argument(fmt::format("the screen cannot be {}x{}", width, height));
  }
  // Set only after the check, so a refused size changes nothing, and before the safe area, which
  // reads it through Size().
  gSize = {width, height};
  gSafeArea = Rect::Between(Vec2(0.f), Size());
}

Rect SafeArea() { return gSafeArea; }

void SetSafeArea(Rect area) { gSafeArea = area; }

// The default 720 by 1280 has a diagonal of about 1469 pixels, which gives 267.
float Dpi() { return std::round(glm::length(Size()) / kDiagonalInches); }

Rect FitInto(glm::ivec2 area) {
  // The smaller scale fits both sides: an area of 1000 by 640 gives scale 0.5, size 360 by 640 and
  // origin 320, 0.
  const Vec2 scales = Vec2(area) / Size();
  const Vec2 size = glm::max(glm::round(Size() * std::min(scales.x, scales.y)), 1.f);
  const Vec2 origin = glm::floor((Vec2(area) - size) * 0.5f);
  return Rect::Between(origin, origin + size);
}

}  // namespace zambro::screen
