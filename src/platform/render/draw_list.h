// What one picture is made of: components add geometry, which is culled, clipped, sorted and joined into
// draw calls. A list that is used again allocates nothing once it has reached its size.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/math.h"
#include "platform/base/object.h"
#include "platform/render/clipper.h"
#include "platform/render/material.h"
#include "platform/render/vertex.h"

namespace zambro {

class Camera;

// Compared in this order; the greater is drawn later, and equals in the order they were added.
struct DrawOrder {
  int sortingLayer = 0;
  int sortingOrder = 0;
  int renderQueue = kDefaultRenderQueue;
  int depth = 0;
  Vec3 position{};  // In the world; it counts along the camera's sort axis.
};

struct DrawStyle {
  Ref<Object> source;  // Who draws; for those who inspect the list.
  DrawOrder order;
  Ref<Texture> texture;  // Without one, the plain vertex colours are drawn.
  Shading shading = Shading::Plain;
  Color tint;
  Rect uvWindow = kWholeTexture;
  std::span<const ClipRegion> clips;  // All of them apply.

  // Takes its texture, shading, colour, texture window and render queue.
  void UseMaterial(const Material& material);
};

class DrawList {
 public:
  using Point = PicturePoint;

  // What was left of one addition.
  struct Item {
    Ref<Object> source;
    Ref<Texture> texture;
    Shading shading;
    int pass;
    DrawOrder order;
    float alongAxis;
    uint32_t firstIndex;
    uint32_t indexCount;
  };

  // A run of Indices(), three to a triangle.
  struct Call {
    Ref<Texture> texture;
    Shading shading;
    uint32_t firstIndex;
    uint32_t indexCount;
  };

  // For components that draw.

  const Camera& GetCamera() const { return *mCamera; }
  // Whether the camera shows that layer, and that point is between its near and far distances.
  bool Sees(int layer, Vec3 worldPosition) const;
  // From the world to the picture's pixels; z is the distance from the camera.
  const Mat4& WorldToPixels() const { return mWorldToPixels; }
  // The rectangles of the sprite masks that the camera shows.
  std::span<const ClipRegion> SpriteMasks() const { return mSpriteMasks; }
  // A picture that is kept, as opposed to one of a run of frames.
  bool IsStill() const { return mIsStill; }

  // Four vertices to a quad, in order around it.
  void AddQuads(const DrawStyle& style, const Mat4& toWorld, std::span<const Vertex> vertices);
  void AddTriangles(const DrawStyle& style, const Mat4& toWorld, std::span<const Vertex> vertices,
                    std::span<const uint32_t> indices);

  // For whoever makes the picture.

  void Begin(glm::ivec2 size, bool isStill);
  // What follows is drawn over all that came before.
  void BeginCamera(const Camera& camera);
  void AddSpriteMask(const ClipRegion& region) { mSpriteMasks.push_back(region); }
  // Over the whole picture and all that came before.
  void AddCover(Color color);
  void Finish();

  // The result.

  glm::ivec2 Size() const { return mSize; }
  // In the order they are drawn.
  std::span<const Item> Items() const { return mItems; }
  std::span<const Call> Calls() const { return mCalls; }
  std::span<const Point> Points() const { return mPoints; }
  std::span<const uint32_t> Indices() const { return mSortedIndices; }
  // The first item of that source; null when nothing of it is drawn.
  const Item* Find(Ref<Object> source) const;
  Rect BoundsOf(const Item& item) const { return BoundsOf(item.firstIndex, item.indexCount); }
  Rect BoundsOf(const Call& call) const { return BoundsOf(call.firstIndex, call.indexCount); }

 private:
  // Of the sorted indices from `firstIndex` on.
  Rect BoundsOf(uint32_t firstIndex, uint32_t indexCount) const;
  template <class Corner>
  void Add(const DrawStyle& style, const Mat4& toWorld, size_t cornerCount, size_t cornersEach,
           Corner corner);
  void AddPolygon(std::span<const Point> corners);
  void CloseItem(const DrawStyle& style, size_t firstIndex);

  glm::ivec2 mSize{0};
  bool mIsStill = false;
  int mPass = 0;
  const Camera* mCamera = nullptr;
  Mat4 mWorldToPixels{1.f};
  std::vector<ClipRegion> mSpriteMasks;
  Clipper mClipper;

  std::vector<Point> mPoints;
  std::vector<uint32_t> mIndices;
  std::vector<uint32_t> mSortedIndices;
  std::vector<Item> mItems;
  std::vector<Call> mCalls;
};

}  // namespace zambro
