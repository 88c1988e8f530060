#include "ui/fitting/markers.h"

#include <cmath>

namespace zambro::markers {

glm::ivec2 Span(const Transform& space, const SceneObject& top, const SceneObject& bottom) {
  // The way through world space leaves a whole distance slightly off, which must not cost a whole unit.
  constexpr float kRoundingNoise = 0.01f;
  const Vec3 span = space.InverseTransformPoint(top.GetTransform().Position()) -
                    space.InverseTransformPoint(bottom.GetTransform().Position());
  const auto side = [](float length) { return ToInt(std::abs(std::ceil(length - kRoundingNoise))); };
  return {side(span.x), side(span.y)};
}

}  // namespace zambro::markers
