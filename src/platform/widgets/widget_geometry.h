// The quads of one widget, in native lists. Records go round through a pool, blocks and all.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "platform/base/raw_list.h"
#include "platform/render/vertex.h"

namespace zambro {

class Transform;

class WidgetGeometry {
 public:
  // An empty record.
  static std::unique_ptr<WidgetGeometry> Take();
  static void Recycle(std::unique_ptr<WidgetGeometry> geometry);
  static void EmptyPool();

  bool IsEmpty() const { return mPositions.size() == 0; }
  // Keeps the blocks.
  void Clear();
  void AddVertex(Vec2 position, Vec2 uv);
  // One without an area is left out.
  void AddQuad(Rect area, Rect uv);

  // The vertices in the world. They hold until the next call on any record.
  std::span<const Vertex> PlaceInWorld(const Transform& transform);

  // Four to a quad.
  RawListVector3 mPositions;
  RawListVector2 mUvs;
  RawListColor32 mColors;

 private:
  RawListVector3 mWorldPositions;
  std::optional<uint32_t> mPlacedVersion;
};

}  // namespace zambro
