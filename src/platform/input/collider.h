// Flat boxes that can be hit, and the searches for them. Only enabled colliders of active objects are found.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace zambro {

// A rectangle in its object's x-y plane. Its fields: mCenter, mCenterZ and mSize.
class Collider : public Component {
  ZAMBRO_TYPE(Collider, Component)

 public:
  Vec2 Center() const { return mCenter; }
  void SetCenter(Vec2 center) { mCenter = center; }
  // Lifts the rectangle out of that plane.
  float CenterZ() const { return mCenterZ; }
  void SetCenterZ(float z) { mCenterZ = z; }
  Vec2 Size() const { return mSize; }
  void SetSize(Vec2 size) { mSize = size; }

  // How far along the ray's line it is met; negative behind the ray's origin.
  std::optional<float> Intersect(const Ray& ray) const;

  void VisitFields(FieldVisitor& field) override;

 protected:
  Collider() = default;

 private:
  Vec2 mCenter{0.f};
  float mCenterZ = 0.f;
  Vec2 mSize{1.f};
};

// Only rays find it. Widgets have this kind, so that no screen, shown or hidden, gets in a point's way.
class BoxCollider final : public Collider {
  ZAMBRO_TYPE(BoxCollider, Collider)
};

// Points find it too, at whatever depth it lies.
class BoxCollider2D final : public Collider {
  ZAMBRO_TYPE(BoxCollider2D, Collider)
};

struct RayHit {
  Ref<Collider> collider;
  Vec3 point{};
  float distance = 0.f;
};

namespace colliders {

// Of several, the one with the lowest z, and then the first in the tree.
Ref<BoxCollider2D> AtPoint(Vec2 world, uint32_t layerMask = ~0U);

// Replaces `hits`: nearest first, and equals in the order of the tree.
void Raycast(const Ray& ray, float maxDistance, uint32_t layerMask, std::vector<RayHit>& hits);

}  // namespace colliders
}  // namespace zambro
