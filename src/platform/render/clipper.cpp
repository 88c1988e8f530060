/*
 * Cuts a convex polygon by half planes, then by the whole numbers of its texture coordinates.
 * Begin turns the regions into edges, which hold for each polygon until the next Begin. Cut copies
 * a polygon into mPoints and recurses through the edges and then the two texture axes, appending
 * every new polygon to the same vector. What survives is faded and recorded in mPieces as a run of
 * mPoints.
 */
#include "platform/render/clipper.h"

#include <algorithm>

namespace zambro {
namespace {

constexpr size_t kFewestCorners = 3;
constexpr int kMostTiles = 256;
// Rounding leaves the coordinates of a texture's border this far outside it.
constexpr float kUvTolerance = 1e-4f;

bool IsInTexture(float coordinate) { return coordinate >= -kUvTolerance && coordinate <= 1.f + kUvTolerance; }

PicturePoint Between(const PicturePoint& from, const PicturePoint& to, float t) {
  return {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)};
}

}  // namespace

// The edges of all regions go into one list, so a point must be inside every region. After false
// the list may be half filled, and nothing should be cut with it.
bool Clipper::Begin(std::span<const ClipRegion> regions, const Mat4& worldToPixels, TextureWrap wrap,
                    bool isPremultiplied) {
  mWrap = wrap;
  mIsPremultiplied = isPremultiplied;
  mEdges.clear();
  for (const ClipRegion& region : regions) {
    const Mat4 toPixels = worldToPixels * region.toWorld;
    const glm::mat2 axes{Vec2(toPixels[0]), Vec2(toPixels[1])};
    if (region.rect.width <= 0.f || region.rect.height <= 0.f || glm::determinant(axes) == 0.f) return false;

    // Each column gives one of a pixel's coordinates in the region's own space.
    const glm::mat2 toLocal = glm::transpose(glm::inverse(axes));
    for (int axis = 0; axis < Vec2::length(); ++axis) {
      const float origin = glm::dot(toLocal[axis], Vec2(toPixels[3]));
      const float softness = std::max(region.softness[axis], 0.f);
      // Distances are in the region's own units, as softness is. With identity matrices and a rect
      // from x 10 to 30, the two edges measure x - 10 and 30 - x.
      mEdges.push_back({toLocal[axis], -origin - region.rect.Min()[axis], softness});
      mEdges.push_back({-toLocal[axis], origin + region.rect.Max()[axis], softness});
    }
  }
  return true;
}

// Testing the corners is enough, as the polygon and the clipped area are both convex. Corners
// within a fade fail too, because their colours have to change.
bool Clipper::LeavesWhole(std::span<const PicturePoint> polygon) const {
  for (const PicturePoint& point : polygon) {
    if (!IsInTexture(point.uv.x) || !IsInTexture(point.uv.y)) return false;
    for (const Edge& edge : mEdges) {
      if (edge.Distance(point.position) < edge.softness) return false;
    }
  }
  return true;
}

// The polygon must not be one of this clipper's own pieces, since mPoints is overwritten while it
// is read.
void Clipper::Cut(std::span<const PicturePoint> polygon) {
  mPieces.clear();
  mPoints.assign(polygon.begin(), polygon.end());
  CutAtEdges({0, polygon.size()}, 0);
}

// A new polygon: the part where `distance` is not negative.
template <class Distance>
Clipper::Polygon Clipper::KeepInside(Polygon polygon, const Distance& distance) {
  const size_t first = mPoints.size();
  bool hasArea = false;
  for (size_t i = 0; i < polygon.count; ++i) {
    // Copies, because the push_back calls below may move the storage of mPoints.
    const PicturePoint from = mPoints[polygon.first + i];
    const PicturePoint to = mPoints[polygon.first + (i + 1) % polygon.count];
    const float here = distance(from);
    const float there = distance(to);
    hasArea = hasArea || here > 0.f;
    if (here >= 0.f) mPoints.push_back(from);
    // Distances of 3 and -1 put the new corner at 3 / 4 of the way. A corner exactly on the edge
    // gives a product of 0, so it is not added twice.
    if (here * there < 0.f) mPoints.push_back(Between(from, to, here / (here - there)));
  }
  // A polygon that merely touches the edge has no corner above 0 and comes back empty.
  return {first, hasArea ? mPoints.size() - first : 0};
}

// A soft edge also parts the polygon where the fade begins, so that each piece can fade from corner to
// corner.
void Clipper::CutAtEdges(Polygon polygon, size_t firstEdge) {
  if (polygon.count < kFewestCorners) return;
  if (firstEdge == mEdges.size()) {
    CutIntoTiles(polygon, 0);
    return;
  }
  const Edge edge = mEdges[firstEdge];
  const auto pastEdge = [&edge](const PicturePoint& point) { return edge.Distance(point.position); };
  const auto pastFade = [&](const PicturePoint& point) { return pastEdge(point) - edge.softness; };
  const auto beforeFade = [&](const PicturePoint& point) { return -pastFade(point); };
  // With softness 10 and corners at distances from -5 to 30, this keeps 10 to 30 and the next line
  // keeps 0 to 10. Without softness the first cut is the edge itself.
  CutAtEdges(KeepInside(polygon, pastFade), firstEdge + 1);
  if (edge.softness > 0.f) CutAtEdges(KeepInside(KeepInside(polygon, pastEdge), beforeFade), firstEdge + 1);
}

// A clamped texture has three tiles: itself, and its stretched border on either side.
void Clipper::CutIntoTiles(Polygon polygon, int axis) {
  if (polygon.count < kFewestCorners) return;
  if (axis == Vec2::length()) {
    Keep(polygon);
    return;
  }
  const auto coordinate = [axis](const PicturePoint& point) { return point.uv[axis]; };
  const bool repeats = mWrap == TextureWrap::Repeat;
  const auto [lowest, highest] = std::ranges::minmax(PointsOf(polygon), {}, coordinate);
  // The tolerance keeps a border from opening another tile: coordinates from 0 to 2 give tiles 0
  // and 1, not 2.
  float first = std::floor(coordinate(lowest) + kUvTolerance);
  float last = std::floor(coordinate(highest) - kUvTolerance);
  if (!repeats) {
    first = std::clamp(first, -1.f, 1.f);
    last = std::clamp(last, -1.f, 1.f);
  }

  // A polygon whose coordinates all equal 1 would count 0 tiles, hence the lower limit. The first
  // and last pieces stay uncut on their outer sides, so they take in whatever lies beyond the
  // limits.
  const int count = std::clamp(ToInt(last - first + 1.f), 1, kMostTiles);
  for (int i = 0; i < count; ++i) {
    const float tile = first + static_cast<float>(i);
    Polygon piece = polygon;
    if (i > 0) piece = KeepInside(piece, [&](const PicturePoint& point) { return coordinate(point) - tile; });
    if (i + 1 < count) {
      piece = KeepInside(piece, [&](const PicturePoint& point) { return tile + 1.f - coordinate(point); });
    }
    // Changing the points in place is harmless: with several tiles each piece is a fresh run from
    // KeepInside, and with one the polygon is not needed again.
    for (PicturePoint& point : std::span(mPoints).subspan(piece.first, piece.count)) {
      point.uv[axis] = Clamp01(repeats ? coordinate(point) - tile : coordinate(point));
    }
    CutIntoTiles(piece, axis + 1);
  }
}

void Clipper::Keep(Polygon piece) {
  for (PicturePoint& point : std::span(mPoints).subspan(piece.first, piece.count)) {
    float share = 1.f;
    for (const Edge& edge : mEdges) {
      // Fades multiply, so a corner halfway through two of them keeps a quarter of its alpha.
      if (edge.softness > 0.f) share *= Clamp01(edge.Distance(point.position) / edge.softness);
    }
    const float colorShare = mIsPremultiplied ? share : 1.f;
    point.color = point.color * Color{colorShare, colorShare, colorShare, share};
  }
  mPieces.push_back(piece);
}

}  // namespace zambro
