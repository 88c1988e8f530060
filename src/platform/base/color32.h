// A colour in four bytes, as vertices and pixels hold it.
#pragma once

#include <cstdint>

#include "platform/base/math.h"

namespace zambro {

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  static Color32 From(Color color) {
    const auto toByte = [](float channel) { return ToInt<uint8_t>(channel * 255.f + 0.5f); };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
  }

  constexpr Color ToColor() const { return Color::FromBytes(r, g, b, a); }
  bool operator==(const Color32&) const = default;
};

}  // namespace zambro
