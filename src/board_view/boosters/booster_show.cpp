/*
 * Carries a booster's show from start to payment. PlayAnimation puts the kind's mark on the board,
 * asks the subclass's Begin for a length and schedules End, which calls Finish, takes the mark off
 * and lets Spend pay. The subclasses set mHasChangedBoard, and Spend reads it, so it must be set
 * by the time Finish returns. A weak reference to the running show lets a departing board end it
 * ahead of its timer.
 */
#include "board_view/boosters/booster_show.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "board_view/skins/skin_manager.h"
#include "core/logging/log.h"
#include "core/save/game_save.h"
#include "platform/tween/tweens.h"
#include "puzzle/board/slide_puzzle.h"
#include "puzzle/boosters/booster_manager.h"
#include "services/analytics/analytics.h"
#include "ui/frames/frame_registry.h"

namespace zambro {
namespace {

// One show runs at a time, for the board is busy while it does.
std::weak_ptr<AnimationItemBooster> gShowing;

}  // namespace

void AnimationItemBooster::EndShowThatChangedBoard() {
  const std::shared_ptr<AnimationItemBooster> show = gShowing.lock();
  if (show && show->mGame && show->mHasChangedBoard) show->End();
}

void AnimationItemBooster::PlayAnimation() {
  gShowing = weak_from_this();
  AnimationItemManager::AddBoosterAnimation(mKind.mark);
  std::optional<float> begun;
  // The length stays empty when Begin finds nothing to do and also when it fails before returning,
  // so both cases end the show at once.
  LogFailureOf([&] { begun = Begin(); });
  if (!begun) {
    End();
    return;
  }
  const float seconds = begun.value_or(0.f);
  M5UI2DParent::CallOnEvent("ZAMBRO_BRICK_CRASHING", {ToInt(std::ceil(seconds * 1000.f))});
  After(seconds, [this] { End(); });
}

void AnimationItemBooster::After(float seconds, std::function<void()> action) {
  // The callers' lambdas capture a bare `this`; the shared pointer held beside the action keeps
  // the show alive for them.
  mGame.After(seconds, [show = shared_from_this(), action = std::move(action)] { action(); });
}

Ref<SceneObject> AnimationItemBooster::SpawnAt(std::string_view buttonPath) const {
  const Ref<SceneObject> object =
      SlideSkinManager::Skin::GetBoosterObject(SlidePuzzle::GetEffectParentCtrl(), mKind.booster);
  if (!object) return nullptr;
  tween::Kill(object->GetTransform());  // Those of a show that was cut short.
  const Ref<SceneObject> button = SlidePuzzle::GetBoosterTransform(buttonPath);
  object->GetTransform().SetPosition(button ? button->GetTransform().Position()
                                            : SlidePuzzle::GetBoardCenterAdPosition());
  return object;
}

TweenSequence AnimationItemBooster::StartSequence(Transform& transform, const std::string& id) {
  const TweenSequence sequence = tween::Sequence().SetId(id).SetTarget(transform);
  GameStamp::Own(sequence);
  return sequence;
}

void AnimationItemBooster::End() {
  // End can be reached twice, from the board's departure and later from the timer, and only the
  // first call may finish and pay.
  if (std::exchange(mHasEnded, true)) return;
  // Finish comes before either Spend because a show may set mHasChangedBoard only there. Each step
  // is guarded on its own, so that a failure in one does not leave the board marked busy.
  LogFailureOf([this] { Finish(); });
  if (mKind.spendsWhileBusy) LogFailureOf([this] { Spend(); });
  if (mGame) AnimationItemManager::RemoveBoosterAnimation(mKind.mark);
  if (!mKind.spendsWhileBusy) LogFailureOf([this] { Spend(); });
}

// A booster is spent only when its show changed the board, so a use that finds nothing to act on costs
// nothing.
void AnimationItemBooster::Spend() const {
  BoosterItem* item = GameSave::FindBoosterItem(mKind.booster);
  if (item == nullptr || !mHasChangedBoard) return;
  GoogleFirebaseMgr::LogNumber("UseItem", "id", mKind.analyticsId);
  // The count cannot drop below zero: 3 becomes 2, and 0 is raised to 1 and ends at 0.
  item->Count = std::max(item->Count, 1) - 1;
  LogFailureOf([] { GameSave::SaveGameBoostersList(); });
  GameSave::GetInstance().SaveGameProgress();
  SlidePuzzle::MarkUnsettled();
  BoosterManager::CheckAmountOfBoosterButtonStatus(item, true);
}

}  // namespace zambro
