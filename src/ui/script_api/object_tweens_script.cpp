// The members that animate scene objects. All but the rotation do nothing for an object that is gone.

#include <array>
#include <stdexcept>

#include "platform/tween/tweens.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scale_tween.h"
#include "scripting/script_api.h"
#include "ui/motion/idle_motions.h"
#include "ui/motion/rotate_2d.h"
#include "ui/motion/tween_effects.h"
#include "ui/motion/tween_id.h"
#include "ui/script_api/game_object.h"

namespace zambro {
namespace {

// Sideways shift of the middle point on the coin's path, in local units.
constexpr float kCoinSwerve = 40.f;
constexpr float kDefaultPopScale = 1.2f;
constexpr float kDefaultDegreesPerSecond = 20.f;

// Scripts pass these as plain numbers, so the values must not be renumbered. A number outside 1 to
// 4 matches no case in GO_TweenNGUIRotate and changes nothing.
enum class RotateMode { Play = 1, Wait = 2, Stop = 3, PlayUpdate = 4 };

// Turns an animating function into a script member. Argument 1 is consumed here as the object, and
// the wrapped function reads its own arguments from the script stack, starting at 2.
template <void (*Animate)(SceneObject&)>
int IfAlive(lua_State*) {
  if (const Ref<SceneObject> object = GetGameObject(1)) Animate(*object);
  return 0;
}

Ease GetEase(int index, Ease fallback) {
  // The fallback covers a missing ease. A misspelt name throws instead of quietly playing with the
  // wrong curve.
  if (!IsString(index)) return fallback;
  const auto name = Get<std::string>(index);
  const std::optional<Ease> ease = ParseEase(name);
  if (!ease) throw std::invalid_argument("there is no ease '" + name + "'");
  return *ease;
}

void GO_TweenPosition(SceneObject& object) {
  const auto end = Get<Vec3>(2);
  // The target and the ease are read before the kill, so an unknown ease name throws while the
  // running tween is still untouched.
  const Ease ease = GetEase(4, Ease::Linear);
  // Moves, coin paths and fades share this id, so starting one ends another on the same object.
  // Here the earlier tween stops where it stands; GO_TweenNGUIFade completes it instead.
  tween::Kill(TweenIdOf(object));
  tween::LocalMove(object.GetTransform(), end, Get<float>(3))
      .SetSnapping()
      .SetId(TweenIdOf(object))
      .SetEase(ease)
      .SetSpeedBased(GetOr(5, false));
}

void GO_TweenCoinPosition(SceneObject& object) {
  const auto end = Get<Vec3>(2);
  const Ease ease = GetEase(4, Ease::InSine);
  tween::Kill(TweenIdOf(object));
  // Read after the kill, so the path sets out from the point where an interrupted move left the
  // object.
  const Vec3 start = object.GetTransform().LocalPosition();
  // The path bulges against the direction of travel. From (100, 0) to (20, 200) the midpoint (60,
  // 100) moves by +40 to (100, 100). Going right from x 20 to 100, the midpoint 60 moves to 20.
  // Equal x values take the negative side.
  const Vec3 swerve(end.x < start.x ? kCoinSwerve : -kCoinSwerve, 0.f, 0.f);
  const std::array path{start, (start + end) * 0.5f + swerve, end};
  tween::LocalPath(object.GetTransform(), path, Get<float>(3), PathType::CatmullRom)
      .SetId(TweenIdOf(object))
      .SetEase(ease)
      .SetSpeedBased(GetOr(5, false));
}

void GO_TweenNGUIScale(SceneObject& object) {
  const auto from = Get<Vec3>(2);
  const auto to = Get<Vec3>(3);
  const Ease ease = GetEase(5, Ease::InOutBack);
  Transform& transform = object.GetTransform();
  // Scaling is keyed by the transform and not by the shared id, so it can run beside a move or a
  // fade.
  tween::Kill(transform);
  // An enabled ScaleTween would write the same scale and fight this tween. It is switched off and
  // not switched on again here.
  if (const Ref<ScaleTween> rival = object.GetComponent<ScaleTween>()) rival->SetEnabled(false);
  transform.SetLocalScale(from);
  tween::Scale(transform, to, Get<float>(4)).SetEase(ease);
}

void GO_TweenNGUIFade(SceneObject& object) {
  const Ease ease = GetEase(5, Ease::InOutBack);
  // This comes before the panel is looked up, so a running move jumps to its end even when the
  // object has no Panel and no fade follows.
  tween::Complete(TweenIdOf(object));
  const Ref<Panel> panel = object.GetComponent<Panel>();
  if (!panel) return;
  panel->SetAlpha(Get<float>(2));
  DOTweenExtension::DOFade(panel, Get<float>(3), Get<float>(4)).SetId(TweenIdOf(object)).SetEase(ease);
}

void GO_TweenNGUIKill(SceneObject& object) {
  const bool completes = GetOr(2, false);
  // Both keys are needed: the id reaches moves and fades, the transform reaches scaling.
  // Completing has to come before killing, since a killed tween can no longer be brought to its
  // end.
  for (const TweenKey key : {TweenKey(TweenIdOf(object)), TweenKey(object.GetTransform())}) {
    if (completes) tween::Complete(key);
    tween::Kill(key);
  }
}

int GO_TweenNGUIRotate(lua_State*) {
  Rotate2DComponent& rotation = *Rotate2DComponent::CheckArg(*GetGameObject(1));
  // Argument 3 changes meaning with the mode: a speed for Play and PlayUpdate, the value handed to
  // Wait for Wait, and unused for Stop. An omitted speed is 20, not the speed of the last call.
  switch (static_cast<RotateMode>(Get<int>(2))) {
    case RotateMode::Play:
      rotation.YO_angleSpeed = GetOr(3, kDefaultDegreesPerSecond);
      rotation.Play();
      break;
    case RotateMode::Wait: rotation.Wait(Get<float>(3)); break;
    case RotateMode::Stop:
      rotation.YO_angleUpdate = false;
      rotation.Stop();
      break;
    case RotateMode::PlayUpdate:
      rotation.YO_angleSpeed = GetOr(3, kDefaultDegreesPerSecond);
      rotation.PlayUpdate();
      break;
  }
  return 0;
}

void GO_TweenNGUIPunch(SceneObject& object) {
  DOTweenExtension::DOSpritePunch(object, Get<Vec3>(2), Get<float>(3)).SetLoops(GetOr(4, 1), LoopType::Yoyo);
}

void PopScale(SceneObject& object) { DOTweenExtension::DOPopScale(object, GetOr(2, kDefaultPopScale)); }

void GO_TweenNGUIShakePunch(SceneObject& object) { DOTweenExtension::DOShakePunch(object); }

void GO_TweenNGUIShakeSwing(SceneObject& object) { DOTweenExtension::DOShakeRoundZAxis(object); }

void GO_TweenNGUIUpDown(SceneObject& object) {
  const auto bob = object.GetComponent<RFX4_TweenUpDown>();
  if (!bob) return;
  if (Get<bool>(2)) {
    // Duration and delay are stored before the start so that this run uses them. Omitted ones go
    // back to 1 and 0.5 and do not keep earlier values.
    bob->p_duration = GetOr(3, 1.f);
    bob->p_delay = GetOr(4, 0.5f);
    bob->StartAnimation();
  } else {
    bob->StopAnimation();
  }
}

void GO_TweenNGUIPudding(SceneObject& object) {
  const auto wobble = object.GetComponent<RFX4_TweenPudding>();
  // An object inactive in the hierarchy is skipped for stopping as well as for starting.
  if (!wobble || !object.IsActiveInHierarchy()) return;
  if (Get<bool>(2)) {
    wobble->playNoRandom = GetOr(3, false);
    wobble->StartAnimation();
  } else {
    wobble->StopAnimation();
  }
}

}  // namespace

// A public wrapper, because the label class registers the same effect under its own name and
// cannot reach PopScale in this unnamed namespace.
int LuaToGameObject::GO_TweenNGUIPopScale(lua_State* L) { return IfAlive<PopScale>(L); }

// Has to be called while the scene object class scope is open, as LuaToGameObject::Register does.
void LuaToGameObject::RegisterTweens() {
  FunctionX("GO_TweenPosition", IfAlive<GO_TweenPosition>);
  FunctionX("GO_TweenCoinPosition", IfAlive<GO_TweenCoinPosition>);
  FunctionX("GO_TweenNGUIScale", IfAlive<GO_TweenNGUIScale>);
  FunctionX("GO_TweenNGUIFade", IfAlive<GO_TweenNGUIFade>);
  FunctionX("GO_TweenNGUIKill", IfAlive<GO_TweenNGUIKill>);
  FunctionX("GO_TweenNGUIRotate", GO_TweenNGUIRotate);
  FunctionX("GO_TweenNGUIPunch", IfAlive<GO_TweenNGUIPunch>);
  FunctionX("GO_TweenNGUIPopScale", GO_TweenNGUIPopScale);
  FunctionX("GO_TweenNGUIShakePunch", IfAlive<GO_TweenNGUIShakePunch>);
  FunctionX("GO_TweenNGUIShakeSwing", IfAlive<GO_TweenNGUIShakeSwing>);
  FunctionX("GO_TweenNGUIUpDown", IfAlive<GO_TweenNGUIUpDown>);
  FunctionX("GO_TweenNGUIPudding", IfAlive<GO_TweenNGUIPudding>);
}

}  // namespace zambro
