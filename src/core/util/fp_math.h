// Bearings in degrees, and cutting numbers off after a few decimals.
#pragma once

#include "platform/base/math.h"

namespace zambro {

class FPMath {
 public:
  static inline const Quat IDENTITY = kNoRotation;

  // 0 along +y and growing towards +x, in [0, 360), cut to two decimals.
  static float GetAngle(float x, float y);
  static float GetAngle(Vec2 vector) { return GetAngle(vector.x, vector.y); }
  // On the ground plane.
  static float GetAngle(Vec3 vector) { return GetAngle(vector.x, vector.z); }

  static float Sin(float degrees);
  static float Cos(float degrees);
  // On the ground plane. Unlike the others it takes radians.
  static Vec3 GetDirection(float radians);

  // Towards zero.
  static float GetFloat1(float f);
  static float GetFloat2(float f);
  static float GetFloat3(float f);
};

}  // namespace zambro
