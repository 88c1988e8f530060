// Cuts convex polygons to clip regions, and into the repeats of their texture. Doing this to the geometry
// lets things under different clips share a draw call, and the graphics device has no repeating textures.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/texture.h"

namespace zambro {

// Only what lies inside `rect` shows. It fades out over `softness` towards the edges.
struct ClipRegion {
  Mat4 toWorld{1.f};
  Rect rect;
  Vec2 softness{0.f};
};

// In pixels of the picture, from the bottom left.
struct PicturePoint {
  Vec2 position;
  Vec2 uv;
  Color color;
};

class Clipper {
 public:
  // For the polygons that follow. False when the regions leave nothing.
  bool Begin(std::span<const ClipRegion> regions, const Mat4& worldToPixels, TextureWrap wrap,
             bool isPremultiplied);

  bool LeavesWhole(std::span<const PicturePoint> polygon) const;
  // The pieces hold until the next cut.
  void Cut(std::span<const PicturePoint> polygon);
  size_t PieceCount() const { return mPieces.size(); }
  std::span<const PicturePoint> Piece(size_t index) const { return PointsOf(mPieces[index]); }

 private:
  // One side of a region.
  struct Edge {
    Vec2 normal;
    float offset;
    float softness;

    // Positive inside.
    float Distance(Vec2 point) const { return normal.x * point.x + normal.y * point.y + offset; }
  };

  // A run of mPoints.
  struct Polygon {
    size_t first;
    size_t count;
  };

  std::span<const PicturePoint> PointsOf(Polygon polygon) const {
    return std::span(mPoints).subspan(polygon.first, polygon.count);
  }
  template <class Distance>
  Polygon KeepInside(Polygon polygon, const Distance& distance);
  void CutAtEdges(Polygon polygon, size_t firstEdge);
  void CutIntoTiles(Polygon polygon, int axis);
  void Keep(Polygon piece);

  std::vector<Edge> mEdges;
  TextureWrap mWrap = TextureWrap::Clamp;
  bool mIsPremultiplied = false;
  std::vector<PicturePoint> mPoints;
  std::vector<Polygon> mPieces;
};

}  // namespace zambro
