// Turns a finger's way across the screen into movement in the world, on a plane that is fixed at the press.
#pragma once

#include <optional>

#include "platform/base/math.h"

namespace zambro {

class Transform;

// For use during the event camera's events.
class DragPlane {
 public:
  // Lays the plane through the point that was hit, parallel to the face of `dragged`.
  void Press(const Transform& dragged);
  // Leaves out what the current touch has moved so far, so that the drag starts without a jump.
  void SkipMovementSoFar();
  // How far the current touch has come since the press or the last call; none when it misses the plane.
  std::optional<Vec3> Follow();

 private:
  Vec3 mNormal{0.f, 0.f, -1.f};
  Vec3 mLastPos{0.f};
  Vec2 mDragStartOffset{0.f};
};

// A movement in the world, in the units of `space`.
Vec3 ToLocalOffset(const Transform& space, Vec3 worldOffset);

}  // namespace zambro
