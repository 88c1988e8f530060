// The corners of what is drawn.
#pragma once

#include <array>

#include "platform/base/math.h"

namespace zambro {

struct Vertex {
  Vec3 position{};
  Vec2 uv{};
  Color color;
};

// Bottom left, top left, top right, bottom right.
inline std::array<Vertex, 4> MakeQuad(Rect area, Rect uv, Color color) {
  const float right = area.x + area.width;
  const float top = area.y + area.height;
  return {{{{area.x, area.y, 0.f}, {uv.x, uv.y}, color},
           {{area.x, top, 0.f}, {uv.x, uv.y + uv.height}, color},
           {{right, top, 0.f}, {uv.x + uv.width, uv.y + uv.height}, color},
           {{right, area.y, 0.f}, {uv.x + uv.width, uv.y}, color}}};
}

inline constexpr Rect kWholeTexture{0.f, 0.f, 1.f, 1.f};

}  // namespace zambro
