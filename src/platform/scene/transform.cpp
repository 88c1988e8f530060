/*
 * Keeps each object's placement relative to its parent and works out world values through the
 * chain of parents. World setters convert to local values and pass them to the local setters,
 * which call MarkMoved() on a change. That only marks matrices as stale; LocalToWorld() rebuilds
 * them when they are next asked for.
 */
#include "platform/scene/transform.h"

#include "platform/scene/scene_object.h"

namespace zambro {
namespace {

Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
  for (int axis = 0; axis < Vec3::length(); ++axis) {
    // A scale of zero cannot be undone, so that axis gives 0 and not infinity or NaN: (6, 4, 5) by
    // (2, 0, 1) is (3, 0, 5).
    value[axis] = divisor[axis] == 0.f ? 0.f : value[axis] / divisor[axis];
  }
  return value;
}

}  // namespace

void Transform::SetLocalPosition(Vec3 position) {
  if (position == mPosition) return;
  mPosition = position;
  MarkMoved();
}

void Transform::SetLocalRotation(Quat rotation) {
  if (rotation == mRotation) return;
  mRotation = glm::normalize(rotation);
  MarkMoved();
}

void Transform::SetLocalScale(Vec3 scale) {
  if (scale == mScale) return;
  mScale = scale;
  MarkMoved();
}

void Transform::ResetLocal() {
  SetLocalPosition(Vec3(0.f));
  SetLocalRotation(kNoRotation);
  SetLocalScale(Vec3(1.f));
}

Quat Transform::Rotation() const {
  const Transform* parent = ParentTransform();
  return parent != nullptr ? parent->Rotation() * mRotation : mRotation;
}

Vec3 Transform::WorldScale() const {
  const Transform* parent = ParentTransform();
  return parent != nullptr ? parent->WorldScale() * mScale : mScale;
}

void Transform::SetPosition(Vec3 position) {
  const Transform* parent = ParentTransform();
  SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
  const Transform* parent = ParentTransform();
  SetLocalRotation(parent != nullptr ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::SetWorldScale(Vec3 scale) {
  const Transform* parent = ParentTransform();
  SetLocalScale(parent != nullptr ? DivideOrZero(scale, parent->WorldScale()) : scale);
}

const Mat4& Transform::LocalToWorld() const {
  if (mIsStale) {
    Mat4 local = glm::mat4_cast(mRotation);
    // Scaling the columns of the rotation means that a point is scaled first, then rotated.
    for (int axis = 0; axis < Vec3::length(); ++axis) local[axis] *= mScale[axis];
    local[3] = Vec4(mPosition, 1.f);
    const Transform* parent = ParentTransform();
    mLocalToWorld = parent != nullptr ? parent->LocalToWorld() * local : local;
    mIsStale = false;
    ++mVersion;
  }
  return mLocalToWorld;
}

uint32_t Transform::Version() const {
  // Brings the matrix up to date first, so that a pending move is counted. Several moves between
  // two readings count as one.
  LocalToWorld();
  return mVersion;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Transform* parent = ParentTransform();
  const Vec3 inParent = parent != nullptr ? parent->InverseTransformPoint(world) : world;
  // Undoes position, rotation and scale in that order. With position 3, scale 2 and no rotation, 7
  // becomes (7 - 3) / 2 = 2.
  return DivideOrZero(glm::inverse(mRotation) * (inParent - mPosition), mScale);
}

const Transform* Transform::ParentTransform() const {
  const Ref<SceneObject> parent = Owner().Parent();
  return parent ? &parent->GetTransform() : nullptr;
}

void Transform::MarkMoved() {
  // Below a stale transform all are stale already, because rebuilding a child's matrix rebuilds
  // its parents' first. Repeated moves therefore do not walk the tree again.
  if (mIsStale) return;
  mIsStale = true;
  for (size_t i = 0; i < Owner().ChildCount(); ++i) Owner().Child(i).GetTransform().MarkMoved();
}

}  // namespace zambro
