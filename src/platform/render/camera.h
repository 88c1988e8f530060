// An orthographic view of the scene that fills the screen and looks along its object's z axis.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace zambro {

// Its fields: mHalfHeight, mNear, mFar, mDepth, mBackground, mSortAxis, and mLayers, a list of the names of
// the layers it shows (all, when left out). The scale of its object does not count.
class Camera final : public Component {
  ZAMBRO_TYPE(Camera, Component)

 public:
  static constexpr float kDefaultFarClip = 1000.f;

  void SetHalfHeight(float halfHeight) { mHalfHeight = halfHeight; }
  float NearClip() const { return mNear; }
  float FarClip() const { return mFar; }
  // Cameras draw in the order of their depths.
  float Depth() const { return mDepth; }
  void SetDepth(float depth) { mDepth = depth; }
  // Laid over what earlier cameras drew. Clear by default.
  Color Background() const { return mBackground; }

  uint32_t CullingMask() const { return mCullingMask; }
  void SetCullingMask(uint32_t mask) { mCullingMask = mask; }
  bool ShowsLayer(int layer) const;

  // Of two things whose order is otherwise equal, the one further along this axis is drawn over the other.
  Vec3 SortAxis() const { return mSortAxis; }
  void SetSortAxis(Vec3 axis) { mSortAxis = axis; }

  float Aspect() const;
  // Screen points are pixels from the bottom left; their z is the distance from the camera.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screenPoint) const;
  // It starts at the near distance.
  Ray ScreenPointToRay(Vec2 screenPoint) const;
  // For a picture of that size that shows what the screen does.
  Mat4 WorldToPixels(Vec2 pictureSize) const;

  void VisitFields(FieldVisitor& field) override;

 private:
  void OnCreate() override;

  float mHalfHeight = 1.f;
  float mNear = -10.f;
  float mFar = 10.f;
  float mDepth = 0.f;
  Color mBackground = Color::Clear();
  Vec3 mSortAxis{0.f, 0.f, -1.f};
  uint32_t mCullingMask = ~0U;
  std::vector<std::string> mLayers;
};

}  // namespace zambro
