/*
 * Plays three idle motions on a transform: a wobble in scale, a bob in position, and a star that
 * grows, turns and shrinks. The wobble and the bob each keep a resting value, to which stopping
 * returns them. The star waits out a random delay once and then loops by itself.
 */
#include "ui/motion/idle_motions.h"

#include <algorithm>
#include <array>

#include "core/routines/coroutine_tool.h"
#include "platform/device/clock.h"
#include "platform/device/random.h"
#include "platform/scene/scene_object.h"
#include "platform/serial/fields.h"
#include "platform/tween/tweens.h"

namespace zambro {
namespace {

constexpr std::array ArrayYieldWait{CoroutineTool::waitForSeconds_0_12, CoroutineTool::waitForSeconds_0_15,
                                    CoroutineTool::waitForSeconds_0_2, CoroutineTool::waitForSeconds_0_42,
                                    CoroutineTool::waitForSeconds_1};

constexpr float kStarHalfTurnSeconds = 1.f;
constexpr float kStarRestSeconds = 0.33f;

}  // namespace

void RFX4_TweenPudding::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("kTargetScale", kTargetScale);
  field("kDuration", kDuration);
  field("playOnce", playOnce);
  field("playNoRandom", playNoRandom);
  field("ease", ease);
}

void RFX4_TweenPudding::OnCreate() { mOriginalScale = GetTransform().LocalScale(); }

void RFX4_TweenPudding::Do(Ref<SceneObject> target) {
  const auto pudding = target->GetOrAddComponent<RFX4_TweenPudding>();
  if (!target->IsActiveInHierarchy()) return;  // It starts when it is shown.
  // Back to the saved scale first, since the tweens start from whatever scale they find.
  pudding->ResetOriginal();
  pudding->StartAnimation();
}

void RFX4_TweenPudding::StartAnimation() {
  // An older routine that is still waiting would otherwise start its height tween on top of the
  // new ones.
  mWobble.Stop();
  mWobble = CoroutineToolX::X_StartBoostCoroutine(this, "CoAnimate", CoAnimate());
}

void RFX4_TweenPudding::StopAnimation() {
  mWobble.Stop();
  ResetOriginal();
}

void RFX4_TweenPudding::ResetOriginal() {
  tween::Kill(GetTransform());
  GetTransform().SetLocalScale(mOriginalScale);
}

void RFX4_TweenPudding::TweenScaleToOriginal() {
  tween::Scale(GetTransform(), mOriginalScale, kDuration * 0.5f);
}

// Width starts at once and height after a wait, in half the time, so the two run out of step. A
// kDuration of 0.8 gives width 0.8 seconds for one way and height 0.4.
Routine RFX4_TweenPudding::CoAnimate() {
  const int loops = playOnce ? 1 : kEndlessLoops;
  tween::Kill(GetTransform());
  tween::Scale(GetTransform(), Axis::X, kTargetScale.x, kDuration)
      .SetEase(ease)
      .SetLoops(loops, LoopType::Yoyo);
  co_yield ArrayYieldWait[playNoRandom ? 0 : rng::Range(0, static_cast<int32_t>(ArrayYieldWait.size()))];

  const Tween height = tween::Scale(GetTransform(), Axis::Y, kTargetScale.y, kDuration * 0.5f)
                           .SetEase(ease)
                           .SetLoops(loops, LoopType::Yoyo);
  // A single pass leaves the height at its target, so a one-shot needs this way back; an endless
  // yoyo returns by itself.
  if (playOnce) height.OnComplete({this, [this] { TweenScaleToOriginal(); }});
}

void RFX4_TweenUpDown::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("offset", offset);
  field("p_duration", p_duration);
  field("p_delay", p_delay);
}

Ref<RFX4_TweenUpDown> RFX4_TweenUpDown::Create(Ref<SceneObject> GO, float p_duration, float p_delay,
                                               Vec3 yOffset) {
  const auto bob = GO->GetOrAddComponent<RFX4_TweenUpDown>();
  bob->offset = yOffset;
  bob->p_duration = p_duration;
  bob->p_delay = p_delay;
  bob->ResetOrgPosition();
  bob->StartAnimation();
  return bob;
}

void RFX4_TweenUpDown::Stop(Ref<SceneObject> GO) {
  if (const auto bob = GO->GetComponent<RFX4_TweenUpDown>()) bob->StopAnimation();
}

void RFX4_TweenUpDown::ResetOrgPosition() { mSavePosition = GetTransform().LocalPosition(); }

Vec3 RFX4_TweenUpDown::RestPosition() {
  // With nothing saved, the present position is stored as the resting place; later calls return
  // that one, even while the object is away from it.
  return *(mSavePosition = mSavePosition.value_or(GetTransform().LocalPosition()));
}

void RFX4_TweenUpDown::ComeToRest() {
  mSequence.Kill();
  GetTransform().SetLocalPosition(RestPosition());
}

void RFX4_TweenUpDown::StartAnimation() {
  ComeToRest();
  UpDown();
}

void RFX4_TweenUpDown::StopAnimation() {
  ComeToRest();
  // ComeToRest() ends only the bob's own sequence; this is for other tweens on the transform.
  tween::Kill(GetTransform());
}

// With a rest at y = 100, an offset of 20, p_duration 0.5 and p_delay 0.3, the first pass reaches
// 120 after 0.5 seconds, is back at 1.0 and waits until 1.3.
void RFX4_TweenUpDown::UpDown() {
  mSequence.Kill();
  mSequence = tween::Sequence()
                  .SetLoops(kEndlessLoops, LoopType::Yoyo)
                  .Append(tween::LocalMove(GetTransform(), RestPosition() + offset, p_duration))
                  .Append(tween::LocalMove(GetTransform(), RestPosition(), p_duration))
                  .AppendInterval(std::max(p_delay, 0.f));
}

void RFX4_TweenStarCtrl::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("DelayTime_min", DelayTime_min);
  field("DelayTime_max", DelayTime_max);
}

void RFX4_TweenStarCtrl::OnFirstFrame() {
  GetTransform().SetLocalScale(Vec3(0.f));
  DelayTime_min = std::max(DelayTime_min, 0.f);
  // A minimum of 2 with a maximum of 1 becomes 2 to 2, so the range is never reversed.
  DelayTime_max = std::max(DelayTime_max, DelayTime_min);
  mDelayTime = rng::Range(DelayTime_min, DelayTime_max);
}

void RFX4_TweenStarCtrl::OnFrame() {
  // Once the endless sequence runs, frames stop here and the delay is no longer counted down.
  if (!efxSeq.IsFinished()) return;
  mDelayTime -= clocks::DeltaTime();
  if (mDelayTime > 0.f) return;

  efxSeq = tween::Sequence().SetLoops(kEndlessLoops);
  // It grows from 0 to 1 over the first half turn and shrinks back over the second; with the rest,
  // a loop takes 2.33 seconds. 360 degrees is the same pose as 0, so the loop repeats without a
  // jump.
  for (const auto& [scale, degrees] : {std::pair{1.f, 180.f}, std::pair{0.f, 360.f}}) {
    efxSeq.Append(tween::Scale(GetTransform(), scale, kStarHalfTurnSeconds).SetEase(Ease::Linear))
        .Join(tween::Rotate(GetTransform(), {0.f, 0.f, degrees}, kStarHalfTurnSeconds).SetEase(Ease::Linear));
  }
  efxSeq.AppendInterval(kStarRestSeconds);
}

}  // namespace zambro
