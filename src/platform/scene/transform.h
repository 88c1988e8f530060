// Where a scene object is: its placement in its parent, and from that its placement in the world.
#pragma once

#include <cstdint>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace zambro {

// Every scene object has exactly one. Parents and children are the scene object's business.
class Transform final : public Component {
  ZAMBRO_TYPE(Transform, Component)

 public:
  Vec3 LocalPosition() const { return mPosition; }
  Quat LocalRotation() const { return mRotation; }
  Vec3 LocalEulerAngles() const { return ToEuler(mRotation); }
  Vec3 LocalScale() const { return mScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale);
  // Position zero, no rotation, scale one.
  void ResetLocal();

  Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
  Quat Rotation() const;
  // Exact unless a rotated child has an unevenly scaled parent.
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);

  const Mat4& LocalToWorld() const;
  // Differs from its last reading when the world placement may have changed.
  uint32_t Version() const;

  Vec3 TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1.f)); }
  // Along an axis whose scale is zero the result is zero.
  Vec3 InverseTransformPoint(Vec3 world) const;
  // Directions are only rotated.
  Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
  Vec3 InverseTransformDirection(Vec3 world) const { return glm::inverse(Rotation()) * world; }

 private:
  friend class SceneObject;

  Transform() = default;

  const Transform* ParentTransform() const;
  void SetWorldScale(Vec3 scale);
  void MarkMoved();

  Vec3 mPosition{0.f};
  Quat mRotation{1.f, 0.f, 0.f, 0.f};
  Vec3 mScale{1.f};

  mutable Mat4 mLocalToWorld{1.f};
  mutable uint32_t mVersion = 0;
  mutable bool mIsStale = true;  // When set, it is set on every descendant too.
};

}  // namespace zambro
