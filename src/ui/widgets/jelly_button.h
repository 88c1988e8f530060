// Turns a button's press, hover and drag events into the triggers of its animator: "Normal", "Highlighted",
// "Pressed" and "Disabled".
#pragma once

#include <string_view>

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/widgets/widget_events.h"

namespace zambro {

class Animator;

class NGUIJellyButton : public Component, public WidgetEventHandler {
  ZAMBRO_TYPE(NGUIJellyButton, Component)

 public:
  enum class JellyState { Normal, Hover, Pressed, Disabled };

  JellyState GetState() const { return mState; }

  // Goes by the collider on its object. Without one it is false, and setting it switches this component.
  bool interactable() const;
  void SetInteractable(bool isInteractable);

  void OnPress(bool isPressed) override;
  void OnHover(bool isOver) override { React(isOver ? JellyState::Hover : JellyState::Normal); }
  void OnDragOver(Ref<SceneObject> /*dragged*/) override { React(JellyState::Pressed); }
  void OnDragOut(Ref<SceneObject> /*dragged*/) override { React(JellyState::Normal); }

 protected:
  virtual void OnInit();
  virtual void DoStateTransition(JellyState toState);

  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;

 private:
  void React(JellyState state);
  void TriggerAnimation(std::string_view name);

  bool mStarted = false;
  JellyState mState = JellyState::Normal;
  Vec3 mScale{1.f};
  Ref<Animator> mAnimator;
};

}  // namespace zambro
