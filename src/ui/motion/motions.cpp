#include "ui/motion/motions.h"

#include <cmath>
#include <functional>
#include <optional>
#include <utility>

#include "platform/device/clock.h"
#include "platform/device/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tweens.h"

namespace zambro {
namespace {

using TweenMaker = Tween (*)(Ref<Transform>, Vec3, float);

Routine AwaitTween(Ref<Transform> transform, TweenMaker make, Vec3 end, float duration, Ease ease) {
  if (!transform) co_return;
  tween::Complete(transform);
  const Tween motion = make(transform, end, duration).SetEase(ease);
  co_yield motion;
}

// A way through the world, which starts wherever the object then is.
struct Course {
  std::function<Vec3(Vec3 start, float progress)> pointAt;
  std::optional<Vec3> end;           // None for a course that ends where it began.
  std::optional<float> angleOffset;  // None for an object that keeps its rotation.
};

Routine Follow(Ref<Transform> transform, Course course, float duration, Curve curve) {
  if (!transform) co_return;
  const Vec3 start = transform->Position();
  for (float time = 0.f; time < duration;) {
    time = MoveTowards(time, duration, clocks::UnscaledDeltaTime());
    const Vec3 point = course.pointAt(start, curve.Evaluate(time / duration));
    if (course.angleOffset) {
      const Vec3 step = point - transform->Position();
      transform->SetRotation(RotationZ(glm::degrees(std::atan2(step.y, step.x)) + *course.angleOffset));
    }
    transform->SetPosition(point);
    co_yield NextFrame{};
    if (!transform) co_return;
  }
  transform->SetPosition(course.end.value_or(start));
}

std::optional<float> AngleIf(bool orient, float angleOffset) {
  return orient ? std::optional(angleOffset) : std::nullopt;
}

}  // namespace

Routine AutoMotionExtensions::MoveToGlobal(Ref<Transform> transform, Vec3 end, float duration, Ease ease) {
  return AwaitTween(transform, tween::Move, end, duration, ease);
}

Routine AutoMotionExtensions::MoveTo(Ref<Transform> transform, Vec3 end, float duration, Ease ease) {
  return AwaitTween(transform, tween::LocalMove, end, duration, ease);
}

Routine AutoMotionExtensions::ScaleTo(Ref<Transform> transform, Vec3 end, float duration, Ease ease) {
  return AwaitTween(transform, tween::Scale, end, duration, ease);
}

Routine AutoMotionExtensions::FadeTo(Ref<SpriteRenderer> renderer, float startAlpha, float endAlpha,
                                     float duration, Curve curve) {
  if (!renderer) co_return;
  const Color color = renderer->GetColor();
  for (float time = 0.f; time < duration;) {
    time = MoveTowards(time, duration, clocks::DeltaTime());
    renderer->SetColor(color.WithAlpha(Lerp(startAlpha, endAlpha, curve.Evaluate(time / duration))));
    co_yield NextFrame{};
    if (!renderer) co_return;
  }
  renderer->SetColor(color.WithAlpha(endAlpha));
}

Routine AutoMotionExtensions::CurveToGlobal(Ref<Transform> transform, Vec3 control, Vec3 end, float duration,
                                            Curve curve) {
  const auto pointAt = [control, end](Vec3 start, float a) {
    const float b = 1.f - a;
    return b * b * start + 2.f * b * a * control + a * a * end;
  };
  return Follow(transform, {pointAt, end, std::nullopt}, duration, std::move(curve));
}

Routine AutoMotionExtensions::Circle2DToGlobal(Ref<Transform> transform, float radius, float duration,
                                               float sign, Curve curve, bool orient, float angleOffset) {
  const auto pointAt = [radius, sign](Vec3 start, float a) {
    const float angle = glm::radians(a * 360.f);
    return start + radius * Vec3(std::sin(angle) * sign, 1.f - std::cos(angle), 0.f);
  };
  return Follow(transform, {pointAt, std::nullopt, AngleIf(orient, angleOffset)}, duration, std::move(curve));
}

Routine AutoMotionExtensions::Bezier4Global(Ref<Transform> transform, Vec3 p1, Vec3 p2, Vec3 p3,
                                            float duration, Curve curve, bool orient, float angleOffset) {
  const auto pointAt = [p1, p2, p3](Vec3 start, float a) {
    const float b = 1.f - a;
    return b * b * b * start + 3.f * b * b * a * p1 + 3.f * b * a * a * p2 + a * a * a * p3;
  };
  return Follow(transform, {pointAt, p3, AngleIf(orient, angleOffset)}, duration, std::move(curve));
}

Routine AutoMotionExtensions::Shake(Ref<Transform> transform, Vec3 amount, float duration) {
  if (!transform) co_return;
  const Vec3 rest = transform->LocalPosition();
  while (duration > 0.f) {
    duration -= clocks::DeltaTime();
    const Vec3 offset{rng::Range(-amount.x, amount.x), rng::Range(-amount.y, amount.y),
                      rng::Range(-amount.z, amount.z)};
    transform->SetLocalPosition(rest + offset);
    co_yield NextFrame{};
    if (!transform) co_return;
  }
  transform->SetLocalPosition(rest);
}

}  // namespace zambro
