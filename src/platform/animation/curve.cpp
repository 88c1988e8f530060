/*
 * Builds curves from keys and evaluates them between the two keys around a time. The constructor
 * sorts the keys, which the binary search in Evaluate relies on. Linear gives each key the slopes
 * of the lines on its two sides, and Smooth starts from that result and merges each pair into one
 * slope.
 */
#include "platform/animation/curve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zambro {
namespace {

// Two points at one time make a jump, which has no slope.
float Slope(Vec2 from, Vec2 to) { return to.x > from.x ? (to.y - from.y) / (to.x - from.x) : 0.f; }

// The harmonic mean is never steep enough to carry a segment beyond its keys.
float RoundedSlope(float before, float after) {
  // Slopes of 1 and 3 give 6 / 4 = 1.5. At a peak, a dip or beside a flat line the product is not
  // above 0, and the key becomes level.
  return before * after > 0.f ? 2.f * before * after / (before + after) : 0.f;
}

float Hermite(const Keyframe& from, const Keyframe& to, float time) {
  if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
  const float span = to.time - from.time;
  // Evaluate passes keys with from.time <= time < to.time, so the span is above 0 even where other
  // keys share a time.
  const float t = (time - from.time) / span;
  const float rest = 1.f - t;
  return Lerp(from.value, to.value, t * t * (3.f - 2.f * t)) +
         span * t * rest * (from.outTangent * rest - to.inTangent * t);
}

}  // namespace

Curve::Curve(std::vector<Keyframe> keys) : mKeys(std::move(keys)) {
  // Stable, because the order of two keys at one time decides which value a jump leaves and which
  // it reaches.
  std::ranges::stable_sort(mKeys, {}, &Keyframe::time);
}

Curve Curve::Linear(std::span<const Vec2> points) {
  std::vector<Keyframe> keys;
  for (size_t i = 0; i < points.size(); ++i) {
    const float before = i > 0 ? Slope(points[i - 1], points[i]) : 0.f;
    const float after = i + 1 < points.size() ? Slope(points[i], points[i + 1]) : 0.f;
    keys.push_back({points[i].x, points[i].y, before, after});
  }
  return Curve(std::move(keys));
}

Curve Curve::Smooth(std::span<const Vec2> points) {
  Curve curve = Linear(points);
  for (Keyframe& key : curve.mKeys)
    key.inTangent = key.outTangent = RoundedSlope(key.inTangent, key.outTangent);
  return curve;
}

float Curve::Evaluate(float time) const {
  if (mKeys.empty()) return 0.f;
  const auto next = std::ranges::upper_bound(mKeys, time, {}, &Keyframe::time);
  if (next == mKeys.begin()) return next->value;
  if (next == mKeys.end()) return mKeys.back().value;
  return Hermite(*(next - 1), *next, time);
}

}  // namespace zambro
