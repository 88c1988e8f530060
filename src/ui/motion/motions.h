// Motions as step routines, for another routine to wait for. Nothing moves until the routine runs, and it
// ends silently when what it moves is destroyed.
#pragma once

#include "platform/animation/curve.h"
#include "platform/base/math.h"
#include "platform/routines/routine.h"
#include "platform/tween/ease.h"

namespace zambro {

class SpriteRenderer;
class Transform;

class AutoMotionExtensions {
 public:
  // These first complete the transform's tweens.
  static Routine MoveToGlobal(Ref<Transform> transform, Vec3 end, float duration, Ease ease);
  static Routine MoveTo(Ref<Transform> transform, Vec3 end, float duration, Ease ease = Ease::Linear);
  static Routine ScaleTo(Ref<Transform> transform, Vec3 end, float duration, Ease ease);

  static Routine FadeTo(Ref<SpriteRenderer> renderer, float startAlpha, float endAlpha, float duration,
                        Curve curve);

  // These run on unscaled time. With `orient` the object's x axis, less the offset, points where it goes.
  static Routine CurveToGlobal(Ref<Transform> transform, Vec3 control, Vec3 end, float duration, Curve curve);
  // Once round a circle that stands on the object's position; to the right first when `sign` is 1.
  static Routine Circle2DToGlobal(Ref<Transform> transform, float radius, float duration, float sign,
                                  Curve curve, bool orient, float angleOffset);
  static Routine Bezier4Global(Ref<Transform> transform, Vec3 p1, Vec3 p2, Vec3 p3, float duration,
                               Curve curve, bool orient = false, float angleOffset = 0.f);

  // Jitters around the local position, and ends on it.
  static Routine Shake(Ref<Transform> transform, Vec3 amount, float duration);
  static Routine Shake(Ref<Transform> transform, float amount, float duration) {
    return Shake(transform, Vec3(amount), duration);
  }
};

}  // namespace zambro
