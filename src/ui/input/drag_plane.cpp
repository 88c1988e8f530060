/*
 * Casts a ray from the camera through the finger and reports how far its hit on the plane has
 * moved. Press() comes first, as it sets the plane and the starting point.
 */
#include "ui/input/drag_plane.h"

#include <cmath>
#include <utility>

#include "platform/render/camera.h"
#include "platform/scene/transform.h"
#include "platform/widgets/event_camera.h"

namespace zambro {

void DragPlane::Press(const Transform& dragged) {
  mNormal = dragged.TransformDirection({0.f, 0.f, -1.f});
  mLastPos = EventCamera::LastHitPoint();
  mDragStartOffset = Vec2(0.f);
}

void DragPlane::SkipMovementSoFar() {
  if (const WidgetTouch* touch = EventCamera::CurrentTouch()) mDragStartOffset = touch->totalDelta;
}

std::optional<Vec3> DragPlane::Follow() {
  const WidgetTouch* touch = EventCamera::CurrentTouch();
  const Ref<Camera> camera = EventCamera::CurrentCamera();
  if (touch == nullptr || !camera) return std::nullopt;

  const Ray ray = camera->ScreenPointToRay(touch->position - mDragStartOffset);
  // mLastPos lies on the plane and so serves as its anchor. Looking from z = -10 along +z at a
  // plane through z = 0, -10 / -1 gives 10.
  const float distance = glm::dot(mLastPos - ray.origin, mNormal) / glm::dot(ray.direction, mNormal);
  // A ray parallel to the plane divides by zero, and a plane behind the camera gives a negative
  // distance. mLastPos stays, so the next hit reports the whole way since.
  if (!std::isfinite(distance) || distance < 0.f) return std::nullopt;
  const Vec3 point = ray.At(distance);
  return point - std::exchange(mLastPos, point);
}

Vec3 ToLocalOffset(const Transform& space, Vec3 worldOffset) {
  // Subtracting the image of the origin cancels the position of `space`.
  return space.InverseTransformPoint(worldOffset) - space.InverseTransformPoint(Vec3(0.f));
}

}  // namespace zambro
