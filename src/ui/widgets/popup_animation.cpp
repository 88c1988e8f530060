/*
 * Plays the opening of a pop-up as a sequence of scale steps with two fades beside it, and passes
 * triggers to its animators. RecordRest notes the resting pose, panels and animators once, and
 * every opening starts from those values, so one that was cut short does not distort the next. The
 * sequence carries the component's id, by which a new opening stops the old one.
 */
#include "ui/widgets/popup_animation.h"

#include <array>
#include <string>
#include <utility>

#include "platform/serial/fields.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/panel.h"
#include "services/audio/audio_manager.h"
#include "ui/motion/tween_effects.h"
#include "ui/widgets/animator_triggers.h"

namespace zambro {
namespace {

// Three such steps take 0.3 s, which is also when the layer's fade ends: 0.1 s of delay and 0.2 s
// of fading.
constexpr float kStepSeconds = 0.1f;
// Shares of the body's own scale.
constexpr float kStartScale = 0.92f;
constexpr float kOvershootScale = 1.2f;
constexpr float kReboundScale = 0.96f;

constexpr float kBodyFadeSeconds = 0.1f;
constexpr float kLayerFadeSeconds = 0.2f;
constexpr float kLayerFadeDelay = 0.1f;

constexpr std::array<std::string_view, 2> kTriggers{"Open", "Close"};

void FadeIn(Ref<Panel> panel, float seconds, Ease ease, float delay) {
  if (!panel) return;
  // Set at once, so that the panel stays invisible during the delay.
  panel->SetAlpha(0.f);
  DOTweenExtension::DOFade(panel, 1.f, seconds).SetEase(ease).SetDelay(delay);
}

}  // namespace

void NGUIPopupAnimation::RecordRest() {
  // The flag is set and its old value tested in one go. A second recording could catch the body in
  // the middle of a tween and take that scale for the resting one.
  if (std::exchange(mHasRecordedRest, true)) return;
  if (mTarget) {
    originalPos = mTarget->GetTransform().LocalPosition();
    originalScale = mTarget->GetTransform().LocalScale();
    originalCanvasGroup = mTarget->GetComponent<Panel>();
  }
  if (mFullscreen) originalFullscreen = mFullscreen->GetComponent<Panel>();
  animatorsList = Owner().GetComponentsInChildren<Animator>();
}

void NGUIPopupAnimation::ShowPopup(Callback<> callback, int efxSoundId) {
  RecordRest();  // A pop-up that has never been active has not been created yet.
  const std::string id = std::to_string(Id());
  tween::Kill(id);
  AudioSourceMgr::PlaySound(efxSoundId, AudioSourceMgr::PlayMode::Frame);
  // Without a body only the sound plays, and the callback is not called.
  if (!mTarget) return;

  mTarget->SetActive(true);
  Transform& body = mTarget->GetTransform();
  body.SetLocalPosition(originalPos);
  body.SetLocalScale(originalScale * kStartScale);
  // A body with a scale of 2 starts at 1.84, then goes to 2.4, 1.92 and back to 2.
  tween::Sequence()
      .SetId(id)
      .SetTarget(this)
      .Append(tween::Scale(body, originalScale * kOvershootScale, kStepSeconds).SetEase(Ease::InSine))
      .Append(tween::Scale(body, originalScale * kReboundScale, kStepSeconds).SetEase(Ease::Linear))
      .Append(tween::Scale(body, originalScale, kStepSeconds).SetEase(Ease::OutSine))
      .AppendCallback(std::move(callback));

  FadeIn(originalCanvasGroup, kBodyFadeSeconds, Ease::OutCubic, 0.f);
  FadeIn(originalFullscreen, kLayerFadeSeconds, Ease::OutSine, kLayerFadeDelay);
}

void NGUIPopupAnimation::PopupAnimatorState(std::string_view triggername) {
  for (const Ref<Animator>& animator : animatorsList) {
    if (animator) SetExclusiveTrigger(*animator, kTriggers, triggername);
  }
}

void NGUIPopupAnimation::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("mTarget", mTarget);
  field("mFullscreen", mFullscreen);
}

}  // namespace zambro
