// Decay that goes by whole milliseconds, so that it feels the same at any frame rate. A strength is the
// thousandths that are lost in each.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/base/math.h"

namespace zambro::spring {

inline constexpr float kMillisecond = 0.001f;

// A frame counts for a second at most.
inline int Milliseconds(float seconds) { return RoundToInt(std::min(seconds, 1.f) * 1000.f); }

template <class T>
T Towards(T value, const T& target, float strength, float seconds) {
  for (int left = Milliseconds(seconds); left > 0; --left)
    value = Lerp(value, target, strength * kMillisecond);
  return value;
}

// Slows a velocity, which is given per sixtieth of a second, and returns the distance covered meanwhile.
inline Vec3 Dampen(Vec3& velocity, float strength, float seconds) {
  constexpr float kFramesPerMillisecond = 0.06f;
  const float factor = 1.f - strength * kMillisecond;
  const float left = std::pow(factor, static_cast<float>(Milliseconds(seconds)));
  const Vec3 distance = velocity * ((left - 1.f) / std::log(factor)) * kFramesPerMillisecond;
  velocity *= left;
  return distance;
}

}  // namespace zambro::spring
