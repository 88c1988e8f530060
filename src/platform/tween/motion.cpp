#include "platform/tween/motion.h"

#include <cmath>

#include "platform/tween/waypoints.h"

namespace zambro {
namespace {

constexpr float kFullTurn = 360.f;
// Angles come back from a rotation slightly off, which must not decide the way round.
constexpr float kAngleTolerance = 0.01f;

// The angle, give or take whole turns, from which a turn to `end` is to start.
float TurnStart(float start, float end) {
  if (start > kFullTurn - kAngleTolerance) start -= kFullTurn;
  if (std::abs(end) >= kFullTurn || std::abs(end - start) <= kFullTurn / 2.f + kAngleTolerance) return start;
  return end - std::remainder(end - start, kFullTurn);
}

Vec4 ValueAt(const Motion& motion, float progress, const Easing& easing) {
  switch (motion.mKind) {
    case Motion::Kind::Offset: return motion.mStart + motion.mEnd * easing(progress);
    case Motion::Kind::Swings: return motion.mStart + waypoints::Sample(motion.mWaypoints, progress, easing);
    case Motion::Kind::Path: return waypoints::Sample(motion.mWaypoints, easing(progress), {Ease::Linear});
    default: return progress >= 1.f ? motion.mEnd : Lerp(motion.mStart, motion.mEnd, easing(progress));
  }
}

}  // namespace

float Easing::operator()(float progress) const {
  if (curve.IsEmpty() || progress <= 0.f || progress >= 1.f) return ApplyEase(ease, progress, overshoot);
  return curve.Evaluate(Lerp(curve.Keys().front().time, curve.Keys().back().time, progress));
}

void Motion::Begin() {
  mStart = mLastWritten = mRead();
  if (mKind == Kind::Turn) {
    for (int axis = 0; axis < Vec3::length(); ++axis) mStart[axis] = TurnStart(mStart[axis], mEnd[axis]);
  }
  if (mKind == Kind::Path) {
    mDistance = waypoints::LayPath(mWaypoints, mStart, mCurveResolution);
  } else {
    mDistance = glm::length(mKind == Kind::To || mKind == Kind::Turn ? mEnd - mStart : mEnd);
  }
}

void Motion::Show(float progress, const Easing& easing) {
  // Shifting the start by what others did, rather than adding up steps, keeps a lone offset exact.
  if (mKind == Kind::Offset) mStart += mRead() - mLastWritten;
  const Vec4 value = ValueAt(*this, progress, easing);
  mLastWritten = mSnaps ? glm::roundEven(value) : value;
  mWrite(mLastWritten);
}

}  // namespace zambro
