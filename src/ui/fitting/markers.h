// Markers are two objects at opposite corners of an area that something is fitted into.
#pragma once

#include "platform/base/math.h"
#include "platform/scene/scene_object.h"

namespace zambro {

// Fitted sizes are even, so that a centred widget has its edges on whole units.
constexpr int RoundUpToEven(int n) { return WrappingAdd(n, n % 2); }

namespace markers {

// From `bottom` to `top` in the given space. Each side is rounded up before its sign is dropped.
glm::ivec2 Span(const Transform& space, const SceneObject& top, const SceneObject& bottom);
// Halfway between them, rounded down.
Vec2 Middle(const Transform& space, const SceneObject& top, const SceneObject& bottom);

}  // namespace markers
}  // namespace zambro
