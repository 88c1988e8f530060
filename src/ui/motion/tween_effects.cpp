#include "ui/motion/tween_effects.h"

#include <array>
#include <utility>

#include "platform/render/sprite_renderer.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/widget.h"
#include "ui/motion/tween_id.h"

namespace zambro {
namespace {

template <class T>
Tween Fade(Ref<T> object, float endAlpha, float duration) {
  tween::Kill(*object);
  return tween::Alpha(object, endAlpha, duration).SetId(object);
}

template <class T>
void Flash(Ref<T> object, Color color, Callback<> callback) {
  constexpr float kTintSeconds = 0.2f;
  constexpr float kReturnAt = 0.3f;
  const std::string& id = TweenIdOf(object->Owner());
  tween::Complete(id);
  tween::Sequence()
      .SetId(id)
      .Append(tween::Tint(object, color, kTintSeconds))
      .Insert(kReturnAt, tween::Tint(object, object->GetColor(), kTintSeconds))
      .AppendCallback(std::move(callback));
}

void KillAll(SceneObject& object) {
  tween::Kill(TweenIdOf(object));
  tween::Kill(object.GetTransform());
}

void Pop(SceneObject& object, float factor, float stepSeconds, float returnAt) {
  Transform& transform = object.GetTransform();
  const Vec3 scale = transform.LocalScale();
  tween::Sequence()
      .SetId(TweenIdOf(object))
      .Append(tween::Scale(transform, scale * factor, stepSeconds).SetEase(Ease::InOutSine))
      .Insert(returnAt, tween::Scale(transform, scale, stepSeconds).SetEase(Ease::InOutSine));
}

TweenSequence Wobble(SceneObject& object) {
  constexpr std::array kDegrees{5.f, -5.f, 5.f, -5.f, 5.f, -5.f, 5.f, -5.f, 0.f, -5.f, 0.f};
  constexpr float kSwingSeconds = 0.2f;
  KillAll(object);
  const TweenSequence wobble = tween::Sequence().SetId(TweenIdOf(object));
  for (const float degrees : kDegrees) {
    wobble.Append(tween::LocalRotate(object.GetTransform(), {0.f, 0.f, degrees}, kSwingSeconds));
  }
  return wobble;
}

}  // namespace

Tween DOTweenExtension::DOFade(Ref<Panel> panel, float endAlpha, float duration) {
  return Fade(panel, endAlpha, duration);
}

Tween DOTweenExtension::DOFade(Ref<Widget> widget, float endAlpha, float duration) {
  return Fade(widget, endAlpha, duration);
}

Tween DOTweenExtension::DOColorFade(Ref<SpriteRenderer> renderer, Color color, float duration, float delay) {
  tween::Kill(*renderer);
  return tween::Tint(renderer, color, duration).SetId(renderer).SetDelay(delay);
}

Tween DOTweenExtension::DOSpriteWidth(Ref<Widget> widget, int width, float duration) {
  tween::Kill(*widget);
  const auto get = [widget] { return static_cast<float>(widget->Width()); };
  const auto set = [widget](float value) { widget->SetWidth(FloorToInt(value)); };
  return tween::Value(widget, get, static_cast<float>(width), duration, set).SetId(widget);
}

Tween DOTweenExtension::DOColor(Ref<Widget> widget, Color color, float duration) {
  tween::Complete(*widget);
  return tween::Tint(widget, color, duration).SetId(widget);
}

Tween DOTweenExtension::Bounce(Ref<SceneObject> object, float height, int count, float period) {
  constexpr float kOvershoot = 10.f;
  Transform& transform = object->GetTransform();
  tween::Complete(transform);
  const Vec3 rest = transform.LocalPosition();
  const std::array points{rest, rest + Vec3(0.f, height, 0.f), rest};
  return tween::LocalPath(transform, points, period).SetEase(Ease::OutBounce, kOvershoot).SetLoops(count);
}

Tween DOTweenExtension::DOSpritePunch(Ref<SceneObject> object, Vec3 punch, float duration) {
  const std::string& id = TweenIdOf(object);
  tween::Complete(id);
  return tween::PunchPosition(object->GetTransform(), punch, duration, {.vibrato = 0}).SetId(id);
}

void DOTweenExtension::DOHittedColor(Ref<Widget> widget, Color color, Callback<> callback) {
  Flash(widget, color, std::move(callback));
}

void DOTweenExtension::DOHittedColor(Ref<SpriteRenderer> renderer, Color color, Callback<> callback) {
  Flash(renderer, color, std::move(callback));
}

void DOTweenExtension::DOPopScale(Ref<SceneObject> object, float factor) {
  constexpr float kStepSeconds = 0.2f;
  constexpr float kReturnAt = 0.3f;
  tween::Complete(TweenIdOf(object));
  tween::Complete(object->GetTransform());
  Pop(*object, factor, kStepSeconds, kReturnAt);
}

void DOTweenExtension::DOPopFastScale(Ref<SceneObject> object, float factor) {
  constexpr float kStepSeconds = 0.15f;
  constexpr float kReturnAt = 0.2f;
  KillAll(*object);
  Pop(*object, factor, kStepSeconds, kReturnAt);
}

void DOTweenExtension::DOShakePunch(Ref<SceneObject> object) {
  struct Hop {
    float at, height, secondsEachWay;
  };
  constexpr std::array<Hop, 3> kHops{{{0.f, 0.19f, 0.2f}, {0.6f, 0.19f, 0.2f}, {1.f, 0.09f, 0.1f}}};

  const TweenSequence wobble = Wobble(*object).SetLoops(kEndlessLoops);
  Transform& transform = object->GetTransform();
  for (const auto& [at, height, seconds] : kHops) {
    wobble.Insert(at, tween::LocalMove(transform, {0.f, height, 0.f}, seconds));
    wobble.Insert(at + seconds, tween::LocalMove(transform, Vec3(0.f), seconds));
  }
}

void DOTweenExtension::DOShakeRoundZAxis(Ref<SceneObject> object) {
  constexpr float kSpeed = 1.6f;
  Wobble(*object).SetTimeScale(kSpeed);
}

void DOTweenExtension::DOTweenKill(Ref<SceneObject> object) { tween::Kill(TweenIdOf(object)); }

}  // namespace zambro
