/*
 * Projects added geometry to picture pixels, drops or clips what does not show, and keeps the rest
 * as triangles in shared vectors. Each addition that leaves something becomes one item, and Finish
 * sorts the items, lines up their indices in that order and joins neighbours into calls. Begin
 * comes first, and BeginCamera must precede AddQuads, AddTriangles and Sees, which read mCamera. A
 * cover needs no camera. Items, calls and bounds fit Indices() once Finish has run.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <tuple>

#include "platform/render/camera.h"

namespace zambro {
namespace {

constexpr size_t kTriangleCorners = 3;
constexpr size_t kQuadCorners = 4;

// One bit for each side of the view that the point lies beyond. A point that is no number lies beyond all.
unsigned SidesPassed(Vec3 point, Vec3 low, Vec3 high) {
  // A point on the picture's border in x or y counts as beyond it, while one exactly at the near
  // or far distance is inside. Comparisons with NaN are false, which sets the bits.
  return (point.x > low.x ? 0U : 1U) | (point.x < high.x ? 0U : 2U) | (point.y > low.y ? 0U : 4U) |
         (point.y < high.y ? 0U : 8U) | (point.z >= low.z ? 0U : 16U) | (point.z <= high.z ? 0U : 32U);
}

// The sort is not stable, so firstIndex settles ties: it differs for every item and grows in the
// order of adding.
bool IsDrawnBefore(const DrawList::Item& a, const DrawList::Item& b) {
  const auto key = [](const DrawList::Item& item) {
    return std::tie(item.pass, item.order.sortingLayer, item.order.sortingOrder, item.order.renderQueue,
                    item.order.depth, item.alongAxis, item.firstIndex);
  };
  return key(a) < key(b);
}

}  // namespace

// The sorting layer, sorting order, depth and position of the style stay as they were.
void DrawStyle::UseMaterial(const Material& material) {
  texture = material.MainTexture().Weak();
  shading = material.GetShading();
  tint = material.MainColor();
  uvWindow = material.UvWindow();
  order.renderQueue = material.RenderQueue();
}

bool DrawList::Sees(int layer, Vec3 worldPosition) const {
  const float distance = (mWorldToPixels * Vec4(worldPosition, 1.f)).z;
  return mCamera->ShowsLayer(layer) && distance >= mCamera->NearClip() && distance <= mCamera->FarClip();
}

void DrawList::AddQuads(const DrawStyle& style, const Mat4& toWorld, std::span<const Vertex> vertices) {
  Add(style, toWorld, vertices.size(), kQuadCorners, [&](size_t i) -> const Vertex& { return vertices[i]; });
}

void DrawList::AddTriangles(const DrawStyle& style, const Mat4& toWorld, std::span<const Vertex> vertices,
                            std::span<const uint32_t> indices) {
  // Checked before anything is added, so a bad index leaves the list unchanged and the lookup
  // below stays in range.
  if (!indices.empty() && std::ranges::max(indices) >= vertices.size()) {
    throw std::out_of_range("a triangle has a corner that does not exist");
  }
  Add(style, toWorld, indices.size(), kTriangleCorners,
      [&](size_t i) -> const Vertex& { return vertices[indices[i]]; });
}

template <class Corner>
void DrawList::Add(const DrawStyle& style, const Mat4& toWorld, size_t cornerCount, size_t cornersEach,
                   Corner corner) {
  const TextureWrap wrap = style.texture ? style.texture->Wrap() : TextureWrap::Clamp;
  if (!mClipper.Begin(style.clips, mWorldToPixels, wrap, style.shading == Shading::Premultiplied)) return;

  const Mat4 toPixels = mWorldToPixels * toWorld;
  const Vec3 low(0.f, 0.f, mCamera->NearClip());
  const Vec3 high(mSize, mCamera->FarClip());
  const Rect window = style.uvWindow;
  const size_t firstIndex = mIndices.size();
  std::array<Point, kQuadCorners> points{};
  const std::span polygon(points.data(), cornersEach);

  // Corners left over after the last whole polygon are ignored: 10 vertices make two quads.
  for (size_t first = 0; first + cornersEach <= cornerCount; first += cornersEach) {
    unsigned sidesPassed = ~0U;
    bool isVisible = false;
    for (size_t i = 0; i < cornersEach; ++i) {
      const Vertex& vertex = corner(first + i);
      const Vec3 pixel(toPixels * Vec4(vertex.position, 1.f));
      // A window at x 0.5 with width 0.25 turns u = 1 into 0.75. The clipper then sees coordinates
      // of the whole texture.
      const Vec2 uv(window.x + vertex.uv.x * window.width, window.y + vertex.uv.y * window.height);
      points[i] = {Vec2(pixel), uv, vertex.color * style.tint};
      // A bit survives only if all corners are beyond that same side. A quad larger than the
      // picture has corners beyond different sides and is kept. Nothing cuts along z, so a polygon
      // partly past the near or far distance is drawn whole.
      sidesPassed &= SidesPassed(pixel, low, high);
      isVisible = isVisible || points[i].color.a > 0.f;
    }
    if (sidesPassed != 0 || !isVisible) continue;

    if (mClipper.LeavesWhole(polygon)) {
      AddPolygon(polygon);
    } else {
      mClipper.Cut(polygon);
      // Each piece is copied into mPoints here, before the next cut replaces it.
      for (size_t i = 0; i < mClipper.PieceCount(); ++i) AddPolygon(mClipper.Piece(i));
    }
  }
  CloseItem(style, firstIndex);
}

void DrawList::AddPolygon(std::span<const Point> corners) {
  const auto first = static_cast<uint32_t>(mPoints.size());
  mPoints.insert(mPoints.end(), corners.begin(), corners.end());
  // A fan around the first corner, which suits convex polygons: five corners give 0 1 2, 0 2 3 and
  // 0 3 4, counted from `first`.
  for (uint32_t i = 2; i < corners.size(); ++i)
    mIndices.insert(mIndices.end(), {first, first + i - 1, first + i});
}

void DrawList::CloseItem(const DrawStyle& style, size_t firstIndex) {
  // An addition of which nothing is left makes no item, so no item has an empty run.
  if (mIndices.size() == firstIndex) return;
  const float alongAxis = mCamera != nullptr ? glm::dot(style.order.position, mCamera->SortAxis()) : 0.f;
  // An outline is in the glyphs by now, so outlined text can share a call with other text.
  const Shading shading = style.shading == Shading::TextOutline ? Shading::Plain : style.shading;
  // A NaN among the keys would break the ordering that the sort relies on, so it counts as 0.
  mItems.push_back({style.source, style.texture, shading, mPass, style.order,
                    std::isnan(alongAxis) ? 0.f : alongAxis, static_cast<uint32_t>(firstIndex),
                    static_cast<uint32_t>(mIndices.size() - firstIndex)});
}

void DrawList::Begin(glm::ivec2 size, bool isStill) {
  mSize = size;
  mIsStill = isStill;
  mPass = 0;
  mCamera = nullptr;
  mPoints.clear();
  mIndices.clear();
  mSortedIndices.clear();
  mItems.clear();
  mCalls.clear();
}

// The background takes a pass of its own and the camera's geometry the next one, so no sorting
// layer can put something beneath it. From pass 0, a visible background is pass 1 and the geometry
// pass 2.
void DrawList::BeginCamera(const Camera& camera) {
  AddCover(camera.Background());
  ++mPass;
  mCamera = &camera;
  mWorldToPixels = camera.WorldToPixels(mSize);
  mSpriteMasks.clear();
}

void DrawList::AddCover(Color color) {
  if (color.a <= 0.f) return;
  ++mPass;
  std::array<Point, kQuadCorners> corners{};
  std::ranges::transform(
      MakeQuad(Rect::Between(Vec2(0.f), mSize), {}, color), corners.begin(),
      [](const Vertex& vertex) { return Point{Vec2(vertex.position), vertex.uv, vertex.color}; });
  const size_t firstIndex = mIndices.size();
  AddPolygon(corners);
  CloseItem({}, firstIndex);
}

// Runs once for each Begin, because it rewrites each firstIndex from a place in mIndices to one in
// mSortedIndices.
void DrawList::Finish() {
  mCamera = nullptr;
  std::ranges::sort(mItems, IsDrawnBefore);
  for (Item& item : mItems) {
    const auto indices = std::span(mIndices).subspan(item.firstIndex, item.indexCount);
    item.firstIndex = static_cast<uint32_t>(mSortedIndices.size());
    mSortedIndices.insert(mSortedIndices.end(), indices.begin(), indices.end());
    // Only neighbours are joined, to keep the drawing order: textures A, A, B, A with equal
    // shading make three calls.
    if (mCalls.empty() || mCalls.back().texture != item.texture || mCalls.back().shading != item.shading) {
      mCalls.push_back({item.texture, item.shading, item.firstIndex, 0});
    }
    mCalls.back().indexCount += item.indexCount;
  }
}

const DrawList::Item* DrawList::Find(Ref<Object> source) const {
  const auto found = std::ranges::find(mItems, source, &Item::source);
  // Covers have no source, so a null one would otherwise match them.
  return source && found != mItems.end() ? &*found : nullptr;
}

// Works on the sorted indices, so it needs a finished list.
Rect DrawList::BoundsOf(uint32_t firstIndex, uint32_t indexCount) const {
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high(std::numeric_limits<float>::lowest());
  for (const uint32_t index : Indices().subspan(firstIndex, indexCount)) {
    low = glm::min(low, mPoints[index].position);
    high = glm::max(high, mPoints[index].position);
  }
  return Rect::Between(low, high);
}

}  // namespace zambro
