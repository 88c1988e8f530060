// A value over time, given by keys and the slopes at them (a cubic Hermite spline).
#pragma once

#include <span>
#include <vector>

#include "platform/base/math.h"

namespace zambro {

// Tangents are in value per unit of time. An infinite one makes its segment a step.
struct Keyframe {
  float time = 0.f;
  float value = 0.f;
  float inTangent = 0.f;
  float outTangent = 0.f;
};

class Curve {
 public:
  Curve() = default;
  // The keys may come in any order.
  explicit Curve(std::vector<Keyframe> keys);

  // Through points of (time, value) in order of time: by straight lines, or rounded without overshooting.
  static Curve Linear(std::span<const Vec2> points);
  static Curve Smooth(std::span<const Vec2> points);

  const std::vector<Keyframe>& Keys() const { return mKeys; }
  bool IsEmpty() const { return mKeys.empty(); }

  // Beyond its keys a curve keeps the nearest key's value. An empty curve is 0.
  float Evaluate(float time) const;

 private:
  std::vector<Keyframe> mKeys;
};

}  // namespace zambro
