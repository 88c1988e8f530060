/*
 * Finds flat rectangles by solving where a line meets the plane of each. Both searches walk the
 * component tree from the world's root, skip colliders that are not running or whose layer is
 * outside the mask, and leave the geometry to Collider::Intersect. AtPoint keeps one best box,
 * while Raycast collects a sorted list.
 */
#include "platform/input/collider.h"

#include <algorithm>

#include "platform/scene/layers.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scene_object.h"
#include "platform/serial/fields.h"

namespace zambro {
namespace {

template <class Kind, class Action>
void ForEachCollider(uint32_t layerMask, const Action& action) {
  Lifecycle::World().ForEachComponentInChildren<Kind>([&](Kind& collider) {
    if (collider.IsRunning() && (layers::MaskOf(collider.Owner().Layer()) & layerMask) != 0) action(collider);
  });
}

}  // namespace

// Solves origin + distance * direction = position + x * right + y * up, which leaves the z scale out of it.
std::optional<float> Collider::Intersect(const Ray& ray) const {
  const Mat4& toWorld = GetTransform().LocalToWorld();
  const glm::mat3 axes{Vec3(toWorld[0]), Vec3(toWorld[1]), -ray.direction};
  // The determinant is zero when the ray runs parallel to the rectangle or an axis is scaled to
  // nothing. The test also turns away NaN, infinity and values too small to invert well.
  if (!std::isnormal(glm::determinant(axes))) return std::nullopt;
  const Vec3 solution = glm::inverse(axes) * (ray.origin - Vec3(toWorld[3] + toWorld[2] * mCenterZ));
  const bool isInside =
      glm::all(glm::lessThanEqual(glm::abs(Vec2(solution) - mCenter), glm::abs(mSize) * 0.5f));
  return isInside ? std::optional(solution.z) : std::nullopt;
}

void Collider::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("mCenter", mCenter);
  field("mCenterZ", mCenterZ);
  field("mSize", mSize);
}

namespace colliders {

Ref<BoxCollider2D> AtPoint(Vec2 world, uint32_t layerMask) {
  Ref<BoxCollider2D> nearest;
  float lowest = 0.f;
  ForEachCollider<BoxCollider2D>(layerMask, [&](BoxCollider2D& collider) {
    const std::optional<float> z = collider.Intersect({Vec3(world, 0.f)});
    // Negative distances are kept here, unlike in Raycast. On a tie the collider visited earlier
    // stays.
    if (!z || (nearest && *z >= lowest)) return;
    nearest = collider;
    lowest = *z;
  });
  return nearest;
}

void Raycast(const Ray& ray, float maxDistance, uint32_t layerMask, std::vector<RayHit>& hits) {
  hits.clear();
  ForEachCollider<Collider>(layerMask, [&](Collider& collider) {
    const std::optional<float> distance = collider.Intersect(ray);
    if (!distance || *distance < 0.f || *distance > maxDistance) return;
    // The upper bound puts a hit behind its equals: with hits at 2 and 5, another at 2 goes
    // between them, which keeps the tree's order.
    hits.insert(std::ranges::upper_bound(hits, *distance, {}, &RayHit::distance),
                {collider, ray.At(*distance), *distance});
  });
}

}  // namespace colliders
}  // namespace zambro
