/*
 * Gathers a widget's vertices in three lists that share one index, and turns them into world-space
 * vertices when asked. Recycle empties a record before it joins the pool, and Take hands out the
 * one put back last, or a new one when there is none. PlaceInWorld caches the positions within the
 * record, but assembles its result in a single buffer that all records share.
 */
#include "platform/widgets/widget_geometry.h"

#include <utility>
#include <vector>

#include "platform/scene/transform.h"

namespace zambro {
namespace {

constexpr Color32 kWhite{255, 255, 255, 255};

std::vector<std::unique_ptr<WidgetGeometry>> gPool;
std::vector<Vertex> gVertices;

}  // namespace

std::unique_ptr<WidgetGeometry> WidgetGeometry::Take() {
  if (gPool.empty()) return std::make_unique<WidgetGeometry>();
  std::unique_ptr<WidgetGeometry> geometry = std::move(gPool.back());
  gPool.pop_back();
  return geometry;
}

void WidgetGeometry::Recycle(std::unique_ptr<WidgetGeometry> geometry) {
  if (!geometry) return;
  geometry->Clear();
  gPool.push_back(std::move(geometry));
}

void WidgetGeometry::EmptyPool() { gPool.clear(); }

void WidgetGeometry::Clear() {
  mPositions.Reset(0);
  mUvs.Reset(0);
  mColors.Reset(0);
  // Without this, a refilled record would keep its old world positions for as long as the
  // transform's version stood still.
  mPlacedVersion.reset();
}

void WidgetGeometry::AddVertex(Vec2 position, Vec2 uv) {
  mPositions.Add(Vec3(position, 0.f));
  mUvs.Add(uv);
  mColors.Add(kWhite);
}

void WidgetGeometry::AddQuad(Rect area, Rect uv) {
  if (area.width <= 0.f || area.height <= 0.f) return;
  for (const Vertex& corner : MakeQuad(area, uv, Color::White())) AddVertex(Vec2(corner.position), corner.uv);
}

std::span<const Vertex> WidgetGeometry::PlaceInWorld(const Transform& transform) {
  const int32_t count = mPositions.size();
  if (mPlacedVersion != transform.Version()) {
    mPlacedVersion = transform.Version();
    mWorldPositions.Reset(count);
    for (int32_t i = 0; i < count; ++i) mWorldPositions.Set(i, transform.TransformPoint(mPositions[i]));
  }
  gVertices.clear();
  for (int32_t i = 0; i < count; ++i) {
    const Color32 color = mColors[i];
    gVertices.push_back({mWorldPositions[i], mUvs[i], Color::FromBytes(color.r, color.g, color.b, color.a)});
  }
  return gVertices;
}

}  // namespace zambro
