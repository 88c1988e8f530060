/*
 * Keeps a goal's remaining count and plays the reaction to each arrival. The count changes at
 * once, while the label and the tick follow through Refresh in the middle of the animations, which
 * reads the count of that moment. Several arrivals in a row therefore show the latest number, and
 * refreshing twice does no harm.
 */
#include "board_view/goals/goal_slot.h"

#include <utility>

#include "board_view/effects/trail_particle_player.h"
#include "core/app/game_app_logic.h"
#include "core/app/game_resident.h"
#include "platform/device/clock.h"
#include "platform/render/material.h"
#include "platform/render/sprite_renderer.h"
#include "platform/serial/fields.h"
#include "platform/text/format.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/label.h"
#include "puzzle/board/game_stamp.h"
#include "services/audio/audio_manager.h"
#include "ui/frames/finders.h"

namespace zambro {
namespace {

constexpr int32_t kArrivalSound = 525;

constexpr Vec3 mImageScaleState1{0.87f, 0.97f, 1.f};
constexpr Vec3 mImageScaleState2{0.97f, 0.88f, 1.f};
constexpr float kPulseScale = 1.08f;
constexpr float kSquashSeconds = 0.08f;
constexpr float kPulseSeconds = 0.12f;

constexpr int32_t kFramesBetweenBursts = 20;
constexpr float kBurstSeconds = 2.f;

}  // namespace

void GoalUi::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("GoalImage", GoalImage);
  field("CompletedImage", CompletedImage);
}

void GoalUi::OnCreate() {
  // The unique part keeps one slot's tweens from being completed by another slot with the same
  // suffix.
  const std::string id = GameAppLogic::GenerateUniqueID();
  StringIdForImageScale = Format("{0}-Im", id);
  StringIdForNumberScale = Format("{0}-No", id);
  mGoalDisplayer = M5UIPrefs::FindCallText(Owner(), "GoalNumber/TEXT");
  if (mGoalDisplayer) mGoalDisplayer->SetMaterial(GameResident::OUTLINE8BLACK);
}

void GoalUi::ResetGoalUi(AssetPtr<Sprite> GoalCompleted) {
  RFX4_TrailParticlePlayer::HandBackAllBelow(Owner());
  if (!CompletedImage) return;
  CompletedImage->SetSprite(std::move(GoalCompleted));
  CompletedImage->SetEnabled(false);
}

void GoalUi::CoUpdateGoalTextInstanly() {
  // The count may fall below zero when more arrive than were needed; that is still done, and the
  // text stays empty.
  const bool isDone = GetIsGoalDone(mCountLeft);
  if (CompletedImage) CompletedImage->SetEnabled(isDone);
  if (mGoalDisplayer) mGoalDisplayer->SetText(isDone ? "" : std::to_string(mCountLeft));
}

Callback<> GoalUi::Refresh() {
  return {this, [this] { CoUpdateGoalTextInstanly(); }};
}

void GoalUi::ItemCollected(int32_t count) {
  mCountLeft -= count;
  // The count is already right, but nothing is redrawn here: a slot that was hidden needs
  // CoUpdateGoalTextInstanly to show it.
  if (!Owner().IsActiveInHierarchy()) return;
  PlayItemCollectedAnimation();
  PlayCreateExplodeParticle();
}

void GoalUi::GoalIncreased() {
  ++mCountLeft;
  if (Owner().IsActiveInHierarchy()) GameStamp().After(kPulseSeconds, Refresh());
}

void GoalUi::PlayItemCollectedAnimation() {
  AudioSourceMgr::PlaySound(kArrivalSound, AudioSourceMgr::PlayMode::Single);
  // Runs before the image check, so a slot without a picture still pulses and refreshes its
  // number.
  PlayOnItemCollectedTextAnimation();
  if (!GoalImage) return;
  Transform& image = GoalImage->GetTransform();
  // Finishes the squash of the arrival before, so that two sequences do not pull at the same
  // scale. The new one takes 3 x 0.08 = 0.24 seconds and refreshes after 0.16.
  tween::Complete(StringIdForImageScale);
  tween::Sequence()
      .SetId(StringIdForImageScale)
      .Append(tween::Scale(image, mImageScaleState1, kSquashSeconds))
      .Append(tween::Scale(image, mImageScaleState2, kSquashSeconds))
      .AppendCallback(Refresh())
      .Append(tween::Scale(image, 1.f, kSquashSeconds));
}

void GoalUi::PlayOnItemCollectedTextAnimation() {
  if (!mGoalDisplayer) return;
  Transform& number = mGoalDisplayer->GetTransform();
  // The number has its own id, so its pulse and the picture's squash do not end each other.
  tween::Complete(StringIdForNumberScale);
  tween::Sequence()
      .SetId(StringIdForNumberScale)
      .Append(tween::Scale(number, kPulseScale, kPulseSeconds))
      .AppendCallback(Refresh())
      .Append(tween::Scale(number, 1.f, kPulseSeconds));
}

void GoalUi::PlayCreateExplodeParticle() {
  // After a burst in frame 300, arrivals up to frame 319 show none, and one in frame 320 may burst
  // again.
  if (clocks::FrameCount() - mLastestGoalExplodeParticle < kFramesBetweenBursts) return;
  // Noted before the spawn, so a failed spawn also waits out the gap.
  mLastestGoalExplodeParticle = clocks::FrameCount();
  const auto burst =
      PrefabPoolExtensions::Spawn<RFX4_TrailParticlePlayer>(Owner(), "addons/plumos/GoalExplodeParticle");
  if (!burst) return;
  burst->DeadToGreenRecycle(kBurstSeconds);
  burst->Play();
}

}  // namespace zambro
