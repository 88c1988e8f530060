/*
 * Runs the lucky wheel popup from its idle turn to the stop on a slot. Entering the popup loads
 * the prize tables, draws them on the wheel and starts an endless idle turn. ClickStop hides the
 * buttons and draws the slot by weight before the wheel moves, and CoPlay then turns the wheel to
 * that slot frame by frame. mForceReward holds the drawn slot and also marks a round in progress,
 * so further stops are ignored until SetLuckySpinState clears it. The idle tween and the routine
 * both turn the wheel, so one must be stopped before the other starts.
 */
#include "meta/spin/lucky_spin.h"

#include <cmath>
#include <numeric>
#include <string>

#include "platform/device/clock.h"
#include "platform/device/random.h"
#include "platform/scene/scene_object.h"
#include "platform/serial/fields.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/label.h"
#include "services/audio/audio_manager.h"
#include "ui/frames/finders.h"
#include "ui/widgets/lazy_texture.h"

namespace zambro {
namespace {

constexpr int32_t kSpinSound = 532;

// The angle of a slot is its index times this, so slot 3 stops at 135 degrees.
constexpr float kSlotDegrees = 45.f;
constexpr float kFullTurn = 360.f;
constexpr float kIdleTurnSeconds = 3.f;
constexpr int kSlotPictureHeight = 80;
// The pointer slows its twitching this close to the end, and the wheel snaps onto its slot closer still.
constexpr float kSettleDegrees = 2.f;
constexpr float kSnapDegrees = 0.2f;
constexpr float kTwitchSeconds = 0.3f;
constexpr float kTwitchLeast = -15.f;
constexpr float kTwitchMost = -5.f;

void SetActive(const Ref<SceneObject>& object, bool isActive) {
  if (object) object->SetActive(isActive);
}

// The turn from one angle to the other the shorter way, from -180 to 180.
float DeltaAngle(float from, float to) {
  float delta = std::fmod(to - from, kFullTurn);
  // std::fmod keeps the sign of its first argument, so a negative rest is lifted first. From 350
  // to 45 gives -305, then 55; from 90 to 45 gives -45, then 315, which the last line turns back
  // into -45.
  if (delta < 0.f) delta += kFullTurn;
  return delta > kFullTurn / 2.f ? delta - kFullTurn : delta;
}

// Brings the angle into the range from 0 up to but not including 360, so that -90 becomes 270.
float AngleOf(const Transform& transform) {
  const float angle = std::fmod(transform.LocalEulerAngles().z, kFullTurn);
  return angle < 0.f ? angle + kFullTurn : angle;
}

}  // namespace

void LuckySpinPopupHandler::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("coinsBoard", coinsBoard);
  field("luckyReward", luckyReward);
  field("wheel", wheel);
  field("wheelCircle", wheelCircle);
  field("probeAni", probeAni);
  field("TopItem", TopItem);
  field("claimButton", claimButton);
  field("stopButton", stopButton);
  field("closeButton", closeButton);
  field("watchButton", watchButton);
  field("mSpeedUpTime", mSpeedUpTime);
  field("mFriction", mFriction);
  field("mTotalTime", mTotalTime);
}

void LuckySpinPopupHandler::OnCreate() {
  SetActive(TopItem, false);
  SetActive(luckyReward, false);
  mTopItemTex = M5UIPrefs::FindCallLazySprite(TopItem, "COIN");
  mItemCount = M5UIPrefs::FindCallText(luckyReward, "TEXT");
  mItemTexture = M5UIPrefs::FindCallLazySprite(luckyReward, "GOLD");
}

void LuckySpinPopupHandler::OnDisable() { KillTweens(); }

// Clears the handles after the kill, so that nothing here refers to a finished tween.
void LuckySpinPopupHandler::KillTweens() {
  mLuckySpinTweener.Kill();
  mLuckySpinTweener = {};
  mProbTweener.Kill();
  mProbTweener = {};
}

void LuckySpinPopupHandler::OnEnterPopup() {
  // The tables must be loaded first, because DoDataExchange draws the pictures and counts from
  // them.
  SetItem();
  DoDataExchange();
  SetLuckySpinState();
  mIsSecondChance = false;
}

// The tables are read by the same slot index, so a prize must stand at the same place in each.
void LuckySpinPopupHandler::SetItem() {
  probabilities = probByCoin[0];
  itemCounts = kItemCounts;
  itemSpriteNames = kItemSpriteNames;
  itemIds = kItemIds;
}

void LuckySpinPopupHandler::DoDataExchange() const {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const Ref<SceneObject> item =
        M5UIPrefs::GO_FindCall_X(wheelCircle, "coinItem-" + std::to_string(slot + 1));
    if (!item) continue;
    if (const Ref<NGUILazyTexture> picture = item->GetComponent<NGUILazyTexture>()) {
      picture->SetFileUri(itemSpriteNames[slot]);
      // The aspect is freed so that the picture can take its native size, and is then tied to the
      // height: a picture of 160 by 100 ends up 128 by 80.
      picture->SetAspectRule(AspectRule::Free);
      picture->MakePixelPerfect();
      picture->SetAspectRule(AspectRule::BasedOnHeight);
      picture->SetHeight(kSlotPictureHeight);
    }
    if (const Ref<Label> count = M5UIPrefs::FindCallText(item, "TEXT")) {
      count->SetText("x" + std::to_string(itemCounts[slot]));
    }
  }
}

// A spin that is still turning stops here, and so does the prize's pop, which would show the claim button.
void LuckySpinPopupHandler::SetLuckySpinState() {
  KillTweens();
  mSpin.Stop();
  if (luckyReward) tween::Kill(luckyReward->GetTransform());
  // Clearing this lets ClickStop accept a new round.
  mForceReward = kNoReward;
  mIsGain = false;
  SetActive(TopItem, false);
  SetActive(luckyReward, false);
  SetActive(watchButton, false);
  SetActive(closeButton, true);
  SetActive(stopButton, true);
  SetActive(claimButton, false);
  if (!wheel) return;
  wheel->GetTransform().SetLocalRotation(Quat(1.f, 0.f, 0.f, 0.f));
  // A full turn at even speed ends where it began, so the restart of the loop cannot be seen. It
  // takes 3 seconds, or 120 degrees a second.
  mLuckySpinTweener = tween::LocalRotate(wheel->GetTransform(), {0.f, 0.f, kFullTurn}, kIdleTurnSeconds)
                          .SetEase(Ease::Linear)
                          .SetLoops(kEndlessLoops, LoopType::Restart);
}

// Hides the close button too, so neither it nor the stop button can be clicked while the wheel
// turns.
void LuckySpinPopupHandler::SetWheelSpinPopup() const {
  for (const Ref<SceneObject>& object :
       {TopItem, luckyReward, claimButton, stopButton, closeButton, watchButton}) {
    SetActive(object, false);
  }
}

void LuckySpinPopupHandler::SetSpinOneMore() const {
  SetActive(TopItem, false);
  SetActive(luckyReward, false);
  SetActive(claimButton, false);
  SetActive(watchButton, true);
  SetActive(closeButton, true);
}

void LuckySpinPopupHandler::ClickStop() {
  // Checked before the buttons are hidden, so a late click cannot hide what the end of a round has
  // shown.
  if (mForceReward != kNoReward) return;
  SetWheelSpinPopup();
  StartRound();
}

void LuckySpinPopupHandler::StartRound() {
  if (mForceReward != kNoReward) return;
  // The idle turn would otherwise go on writing the wheel's rotation against CoPlay.
  KillTweens();
  mForceReward = GetRandomElement();
  mSpin = StartRoutine(CoPlay(static_cast<float>(mForceReward) * kSlotDegrees));
}

// Picks the first slot whose running sum exceeds the drawn number. With weights 10, 20 and 70, a
// draw of 15 passes slot 0, since 10 is not above it, and stops at slot 1, where the sum is 30.
// The strict comparison lets a slot of weight 0 be passed over.
int32_t LuckySpinPopupHandler::GetRandomElement() const {
  const int32_t total = std::accumulate(probabilities.begin(), probabilities.end(), 0);
  const int32_t drawn = rng::Range(0, total);
  int32_t sum = 0;
  for (int32_t slot = 0; slot < kSlotCount; ++slot) {
    sum += probabilities[slot];
    if (sum > drawn) return slot;
  }
  // Reached when no sum exceeds the draw, for example when the weights are all 0.
  return kSlotCount - 1;
}

// The wheel turns one or two full turns more than it needs to reach the slot, always forwards.
Routine LuckySpinPopupHandler::CoPlay(float targetAngle) {
  AudioSourceMgr::PlaySound(kSpinSound, AudioSourceMgr::PlayMode::Frame);
  const float initial = wheel ? AngleOf(wheel->GetTransform()) : 0.f;
  const float delta = DeltaAngle(initial, targetAngle);
  // From 350 to slot 1 at 45, delta is 55 and the wheel turns 415 degrees. From 90 to 45, delta is
  // -45 and it turns 675. Both end at 765, which is 45 after two full turns.
  const float rotation = delta < 0.f ? delta + 2.f * kFullTurn : delta + kFullTurn;
  const float startTime = clocks::GameTime();
  AnimationProbTwist(false);
  while (!UpdateRotation(initial, rotation, startTime, mSpeedUpTime)) co_yield NextFrame{};
  FinishAnimation();
}

// It decelerates over the whole spin. Before the speed-up time has passed it is still below where it would be
// at an even speed, and at the end it is exactly 1.
float LuckySpinPopupHandler::Progress(float seconds) const { return ProgressAt(seconds, mSpeedUpTime); }

float LuckySpinPopupHandler::ProgressAt(float seconds, float speedUpTime) const {
  const float t = Clamp01(seconds / mTotalTime);
  // The speed-up time has to stay below the total time, since 1 - c is a divisor below. When t
  // equals c the power is 1 and the result is c itself, so the curve meets even speed exactly
  // there.
  const float c = speedUpTime / mTotalTime;
  return c + (1.f - c) * (1.f - std::pow(1.f - (t - c) / (1.f - c), mFriction));
}

// Turns the wheel for the current frame and returns true once the spin is over.
bool LuckySpinPopupHandler::UpdateRotation(float initial, float rotation, float startTime,
                                           float speedUpTime) {
  const float progress = ProgressAt(clocks::GameTime() - startTime, speedUpTime);
  const float end = initial + rotation;
  const float angle = initial + progress * rotation;
  const float gap = std::abs(angle - end);
  if (gap < kSettleDegrees) AnimationProbTwist(true);
  // Without a wheel the round still lasts its full time and then ends, so CoPlay reaches
  // FinishAnimation.
  if (!wheel) return progress >= 1.f;
  // The curve creeps near its end, so the last fraction of a degree is skipped and the wheel lands
  // exactly on the slot.
  if (gap < kSnapDegrees) {
    wheel->GetTransform().SetRotation(RotationZ(end));
    return true;
  }
  wheel->GetTransform().SetRotation(RotationZ(angle));
  return progress >= 1.f;
}

// Starts the pointer's endless swing, or ends it by easing the pointer back to rest. The swing's
// far angle is drawn once per spin, between -15 and -5 degrees.
void LuckySpinPopupHandler::AnimationProbTwist(bool isStopping) {
  if (!probeAni) return;
  Transform& pointer = probeAni->GetTransform();
  if (!isStopping) {
    pointer.SetLocalRotation(Quat(1.f, 0.f, 0.f, 0.f));
    mProbTweener =
        tween::LocalRotate(pointer, {0.f, 0.f, rng::Range(kTwitchLeast, kTwitchMost)}, kTwitchSeconds)
            .SetLoops(kEndlessLoops, LoopType::Yoyo);
    return;
  }
  // UpdateRotation asks for the stop on every frame within the last 2 degrees, so a swing that has
  // already ended is left alone.
  if (mProbTweener.IsFinished()) return;
  mProbTweener = {};
  tween::Kill(pointer);
  tween::LocalRotate(pointer, Vec3(0.f), kTwitchSeconds);
}

}  // namespace zambro
