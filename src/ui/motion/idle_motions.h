// Components that keep their object gently moving for as long as it is shown.
#pragma once

#include <optional>

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace zambro {

// A wobble: width and height swell and shrink out of step.
class RFX4_TweenPudding final : public Component {
  ZAMBRO_TYPE(RFX4_TweenPudding, Component)

 public:
  // Adds the component if need be, and starts from the object's own scale.
  static void Do(Ref<SceneObject> target);

  void StartAnimation();
  void StopAnimation();
  void ResetOriginal();
  void TweenScaleToOriginal();

  void VisitFields(FieldVisitor& field) override;

  // The height starts after a fixed pause, and not a random one.
  bool playNoRandom = false;

 private:
  void OnCreate() override;
  void OnEnable() override { Do(Owner()); }
  void OnDisable() override { StopAnimation(); }

  Routine CoAnimate();

  // Not relative to the object's own.
  Vec2 kTargetScale{1.02f, 0.97f};
  float kDuration = 1.2f;
  bool playOnce = false;
  Ease ease = Ease::InOutCubic;

  Vec3 mOriginalScale{1.f};
  RoutineHandle mWobble;
};

// A bob around the place where the object was found.
class RFX4_TweenUpDown final : public Component {
  ZAMBRO_TYPE(RFX4_TweenUpDown, Component)

 public:
  static Ref<RFX4_TweenUpDown> Create(Ref<SceneObject> GO, float p_duration, float p_delay, Vec3 yOffset);
  static void Stop(Ref<SceneObject> GO);

  void StartAnimation();
  void StopAnimation();
  // Takes the object's present place as its rest.
  void ResetOrgPosition();
  void UpDown();

  void VisitFields(FieldVisitor& field) override;

  Vec3 offset{0.f, 2.f, 0.f};
  // Of one way, and of the pause after the way back.
  float p_duration = 0.42f;
  float p_delay = 0.5f;

 private:
  void OnEnable() override { StartAnimation(); }
  void OnDisable() override { StopAnimation(); }

  Vec3 RestPosition();
  void ComeToRest();

  std::optional<Vec3> mSavePosition;
  TweenSequence mSequence;
};

// A star that appears after a random delay, and from then on grows, spins and shrinks.
class RFX4_TweenStarCtrl final : public Component {
  ZAMBRO_TYPE(RFX4_TweenStarCtrl, Component)

 public:
  void VisitFields(FieldVisitor& field) override;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override { efxSeq.Kill(); }

  float DelayTime_min = 0.f;
  float DelayTime_max = 0.f;
  float mDelayTime = 0.f;
  TweenSequence efxSeq;
};

}  // namespace zambro
