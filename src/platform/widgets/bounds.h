// The box around the widgets of a tree. It is right as soon as a size or a text has changed.
#pragma once

#include "platform/base/math.h"
#include "platform/scene/scene_object.h"

namespace zambro {

struct Bounds {
  Vec3 min{0.f};
  Vec3 max{0.f};

  static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
};

// Widgets that are switched off do not count, unless `inactive` says so. A clipping panel below `content`
// counts as its clip region, whatever it holds. Without widgets the box is empty and lies at the origin of
// the space (for the world's: at `content`).
namespace widgets {

Bounds RelativeBounds(const Transform& space, const Transform& content, Inactive inactive = Inactive::Skip);
inline Bounds RelativeBounds(const Transform& content) { return RelativeBounds(content, content); }
Bounds WorldBounds(const Transform& content);

}  // namespace widgets
}  // namespace zambro
