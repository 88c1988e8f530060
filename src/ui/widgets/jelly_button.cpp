/*
 * Keeps one button state and passes its changes on to the animator as triggers. Events go through
 * React, which drops them while the button cannot be touched, then through DoStateTransition,
 * which drops repeats. OnInit must have run before a transition, since it finds the animator, so
 * the entry points that may come before the first frame call it themselves.
 */
#include "ui/widgets/jelly_button.h"

#include <array>

#include "platform/widgets/event_camera.h"
#include "platform/widgets/scale_tween.h"
#include "ui/widgets/animator_triggers.h"
#include "ui/widgets/interactable.h"

namespace zambro {
namespace {

// In the order of the states.
constexpr std::array<std::string_view, 4> kTriggers{"Normal", "Highlighted", "Pressed", "Disabled"};

}  // namespace

bool NGUIJellyButton::interactable() const {
  const Ref<Collider> box = FindTouchBox(Owner());
  return IsEnabled() && box && box->IsEnabled();
}

void NGUIJellyButton::SetInteractable(bool isInteractable) {
  if (const Ref<Collider> box = FindTouchBox(Owner())) {
    box->SetEnabled(isInteractable);
  } else {
    SetEnabled(isInteractable);
  }
  if (!mStarted) OnInit();
  DoStateTransition(isInteractable ? JellyState::Normal : JellyState::Disabled);
}

void NGUIJellyButton::OnInit() {
  mStarted = true;
  mAnimator = Owner().GetComponentInChildren<Animator>();
  mScale = GetTransform().LocalScale();
}

void NGUIJellyButton::DoStateTransition(JellyState toState) {
  // On an inactive object the state is left as it was, so the state and the last trigger stay in
  // step.
  if (!Owner().IsActiveInHierarchy() || toState == mState) return;
  mState = toState;
  // The state's number is the index: Hover is 1 and gives "Highlighted". A new state needs its
  // trigger at the same place, or at() throws.
  TriggerAnimation(kTriggers.at(static_cast<size_t>(toState)));
}

void NGUIJellyButton::TriggerAnimation(std::string_view name) {
  if (mAnimator && mAnimator->IsRunning()) SetExclusiveTrigger(*mAnimator, kTriggers, name);
}

void NGUIJellyButton::React(JellyState state) {
  if (!interactable()) return;
  if (!mStarted) OnInit();
  DoStateTransition(state);
}

void NGUIJellyButton::OnPress(bool isPressed) {
  const WidgetTouch* const touch = EventCamera::CurrentTouch();
  if (touch == nullptr) return;
  if (isPressed) return React(JellyState::Pressed);

  // A release returns to Hover only for a mouse that is still over the button. A finger leaves
  // nothing hovering, so it ends in Normal.
  const Ref<SceneObject> self = Owner();
  OnHover(touch->current == self && EventCamera::CurrentScheme() == ControlScheme::Mouse &&
          EventCamera::HoveredObject() == self);
}

void NGUIJellyButton::OnEnable() {
  if (mStarted) OnHover(EventCamera::IsHighlighted(Owner()));

  const WidgetTouch* const touch = EventCamera::CurrentTouch();
  if (touch == nullptr) return;
  // A touch that began on this button outranks one that is merely over it now.
  if (touch->pressed.Get() == &Owner()) {
    OnPress(true);
  } else if (touch->current.Get() == &Owner()) {
    OnHover(true);
  }
}

void NGUIJellyButton::OnFirstFrame() {
  if (!mStarted) OnInit();
  if (!interactable()) DoStateTransition(JellyState::Disabled);
}

void NGUIJellyButton::OnDisable() {
  if (!mStarted || mState == JellyState::Normal) return;
  DoStateTransition(JellyState::Normal);
  if (const Ref<ScaleTween> scaling = GetComponent<ScaleTween>()) {
    // The tween may be stopped halfway, so the scale noted by OnInit is put back.
    scaling->SetValue(mScale);
    scaling->SetEnabled(false);
  }
}

}  // namespace zambro
