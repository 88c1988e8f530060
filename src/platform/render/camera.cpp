/*
 * Maps between the world and screen pixels for an orthographic view, and turns layer names into a
 * culling mask. Both directions use the object's position and rotation and one scale for x and y,
 * derived from mHalfHeight and the screen's size, so a change to one must be matched in the other.
 */
#include "platform/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/screen.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene_object.h"
#include "platform/serial/fields.h"

namespace zambro {

bool Camera::ShowsLayer(int layer) const { return (mCullingMask & layers::MaskOf(layer)) != 0; }

float Camera::Aspect() const { return screen::Size().x / screen::Size().y; }

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  return Vec3(WorldToPixels(screen::Size()) * Vec4(world, 1.f));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screenPoint) const {
  const Vec2 halfScreen = screen::Size() * 0.5f;
  // Pixels are square, so the height alone gives the scale: with an 800 by 600 screen and a half
  // height of 3, pixel (500, 300) lies 1 unit right of the centre.
  const Vec2 inView = (Vec2(screenPoint) - halfScreen) * (mHalfHeight / halfScreen.y);
  return GetTransform().Position() + GetTransform().TransformDirection({inView, screenPoint.z});
}

Ray Camera::ScreenPointToRay(Vec2 screenPoint) const {
  return {ScreenToWorldPoint({screenPoint, mNear}), GetTransform().TransformDirection({0.f, 0.f, 1.f})};
}

Mat4 Camera::WorldToPixels(Vec2 pictureSize) const {
  const Vec2 half = pictureSize * 0.5f;
  const Vec2 pixelsPerUnit = half / Vec2(mHalfHeight * Aspect(), mHalfHeight);
  const Mat4 fromView = glm::scale(glm::translate(Mat4(1.f), Vec3(half, 0.f)), Vec3(pixelsPerUnit, 1.f));
  const Transform& transform = GetTransform();
  // Only x and y are scaled, so z stays a distance in world units.
  return glm::translate(fromView * glm::mat4_cast(glm::inverse(transform.Rotation())), -transform.Position());
}

void Camera::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("mHalfHeight", mHalfHeight);
  field("mNear", mNear);
  field("mFar", mFar);
  field("mDepth", mDepth);
  field("mBackground", mBackground);
  field("mSortAxis", mSortAxis);
  field("mLayers", mLayers);
}

void Camera::OnCreate() {
  // An empty list leaves the mask as it was, which is all layers by default.
  if (mLayers.empty()) return;
  mCullingMask = 0;
  for (const std::string& name : mLayers) mCullingMask |= layers::MaskOf(layers::FromName(name));
}

}  // namespace zambro
