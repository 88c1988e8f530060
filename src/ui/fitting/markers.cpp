#include "ui/fitting/markers.h"

#include <cmath>

namespace zambro::markers {
namespace {

// The way through world space leaves a whole distance slightly off, which must not cost a whole unit.
constexpr float kRoundingNoise = 0.01f;

}  // namespace

glm::ivec2 Span(const Transform& space, const SceneObject& top, const SceneObject& bottom) {
  const Vec3 span = space.InverseTransformPoint(top.GetTransform().Position()) -
                    space.InverseTransformPoint(bottom.GetTransform().Position());
  const auto side = [](float length) { return ToInt(std::abs(std::ceil(length - kRoundingNoise))); };
  return {side(span.x), side(span.y)};
}

Vec2 Middle(const Transform& space, const SceneObject& top, const SceneObject& bottom) {
  const Vec3 middle = (top.GetTransform().Position() + bottom.GetTransform().Position()) * 0.5f;
  return glm::floor(Vec2(space.InverseTransformPoint(middle)) + kRoundingNoise);
}

}  // namespace zambro::markers
