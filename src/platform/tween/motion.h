// How a tween's progress becomes the value that it writes. Inside the tween library only.
#pragma once

#include <functional>
#include <vector>

#include "platform/animation/curve.h"
#include "platform/base/math.h"
#include "platform/tween/ease.h"

namespace zambro {

struct Easing {
  Ease ease = kDefaultEase;
  float overshoot = kDefaultOvershoot;
  Curve curve;  // Used in place of the ease when it has keys.

  // Exactly 0 at 0 and 1 at 1, whatever the curve.
  float operator()(float progress) const;
};

struct Waypoint {
  float progress = 0.f;
  Vec4 value{};
};

struct Motion {
  enum class Kind {
    To,      // To mEnd.
    Turn,    // To the angles in mEnd.
    Offset,  // By mEnd, on top of what others write.
    Swings,  // Through the offsets in mWaypoints.
    Path,    // Through the points in mWaypoints.
  };

  // Reads the start value and settles all that depends on it.
  void Begin();
  void Show(float progress, const Easing& easing);

  Kind mKind = Kind::To;
  std::function<Vec4()> mRead;
  std::function<void(Vec4)> mWrite;
  Vec4 mEnd{};
  std::vector<Waypoint> mWaypoints;
  int mCurveResolution = 0;  // 0 for a path of straight lines.
  bool mSnaps = false;

  Vec4 mStart{};
  Vec4 mLastWritten{};
  float mDistance = 0.f;
};

}  // namespace zambro
