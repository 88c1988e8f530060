/*
 * Finds the box around a tree's widgets by walking down from the content's object and adding the
 * corners of each rectangle it meets. Each corner is carried up the parents into the wanted space,
 * or into the world when there is none. The box stays unset until the first rectangle, so that no
 * stray origin gets into it.
 */
#include "platform/widgets/bounds.h"

#include <optional>

#include "platform/widgets/panel.h"
#include "platform/widgets/widget.h"

namespace zambro::widgets {
namespace {

struct BoundsWalk {
  const Transform* space;  // Null for the world's.
  Inactive inactive;
  std::optional<Bounds> bounds{};

  void Include(const Transform& owner, Rect rect) {
    const Vec2 min = rect.Min();
    const Vec2 max = rect.Max();
    // All four corners are needed, since under a rotation any of them can become the outermost.
    for (const Vec2 corner : {min, Vec2(min.x, max.y), max, Vec2(max.x, min.y)}) {
      const Vec3 point = IntoSpace(owner, Vec3(corner, 0.f));
      bounds =
          bounds ? Bounds{glm::min(bounds->min, point), glm::max(bounds->max, point)} : Bounds{point, point};
    }
  }

  // Going up parent by parent keeps whole numbers whole, which a detour through the world's tiny units would
  // not; callers round these sizes up. It also works while the space itself is scaled to nothing.
  Vec3 IntoSpace(const Transform& owner, Vec3 point) const {
    for (Ref<SceneObject> object = owner.Owner(); object; object = object->Parent()) {
      const Transform& transform = object->GetTransform();
      if (&transform == space) return point;
      point = transform.LocalPosition() + transform.LocalRotation() * (point * transform.LocalScale());
    }
    // The loop ends here only if the space is not among the owner's ancestors, or is the world.
    // The point is then in world units, and a given space still has to convert it.
    return space != nullptr ? space->InverseTransformPoint(point) : point;
  }

  void Visit(const SceneObject& object) {
    object.ForEachComponent<Widget>([this](Widget& widget) {
      if (widget.IsEnabled()) Include(widget.GetTransform(), widget.LocalRect());
    });
    for (size_t i = 0; i < object.ChildCount(); ++i) VisitChild(object.Child(i));
  }

  void VisitChild(const SceneObject& child) {
    // Only children pass through this check: the content's own object is visited even while
    // inactive, and its own clipping panel does not cut the walk short.
    if (!child.IsActiveSelf() && inactive == Inactive::Skip) return;
    const Ref<Panel> panel = child.GetComponent<Panel>();
    // The walk stops at such a panel, so long scrolled contents do not swell the box.
    if (panel && panel->IsEnabled() && panel->Clips()) {
      Include(child.GetTransform(), panel->ClipRect());
    } else {
      Visit(child);
    }
  }
};

}  // namespace

Bounds RelativeBounds(const Transform& space, const Transform& content, Inactive inactive) {
  BoundsWalk walk{&space, inactive};
  walk.Visit(content.Owner());
  return walk.bounds.value_or(Bounds{});
}

Bounds WorldBounds(const Transform& content) {
  BoundsWalk walk{nullptr, Inactive::Skip};
  walk.Visit(content.Owner());
  return walk.bounds.value_or(Bounds{content.Position(), content.Position()});
}

}  // namespace zambro::widgets
