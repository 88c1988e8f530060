// Ready-made tweens. Each first ends its object's earlier animation, so that they never stack.
#pragma once

#include "platform/base/math.h"
#include "platform/tween/tween.h"

namespace zambro {

class Panel;
class SceneObject;
class SpriteRenderer;
class Widget;

class DOTweenExtension {
 public:
  // These go by the component, which is their id.

  static Tween DOFade(Ref<Panel> panel, float endAlpha, float duration);
  static Tween DOFade(Ref<Widget> widget, float endAlpha, float duration);
  static Tween DOColorFade(Ref<SpriteRenderer> renderer, Color color, float duration, float delay);
  static Tween DOSpriteWidth(Ref<Widget> widget, int width, float duration);
  static Tween DOColor(Ref<Widget> widget, Color color, float duration);

  // Hops up by `height` and back, `count` times. It goes by the object's transform.
  static Tween Bounce(Ref<SceneObject> object, float height, int count, float period);

  // These go by the object's tween id (tween_id.h).

  static Tween DOSpritePunch(Ref<SceneObject> object, Vec3 punch, float duration);
  // Flashes the colour, and returns to the one before.
  static void DOHittedColor(Ref<Widget> widget, Color color, Callback<> callback = nullptr);
  static void DOHittedColor(Ref<SpriteRenderer> renderer, Color color, Callback<> callback = nullptr);
  // Grows by the factor, and returns to the scale before.
  static void DOPopScale(Ref<SceneObject> object, float factor);
  static void DOPopFastScale(Ref<SceneObject> object, float factor);
  // Wobbles and hops without end. The object is taken to rest at its parent's origin.
  static void DOShakePunch(Ref<SceneObject> object);
  // One fast wobble.
  static void DOShakeRoundZAxis(Ref<SceneObject> object);
  static void DOTweenKill(Ref<SceneObject> object);
};

}  // namespace zambro
