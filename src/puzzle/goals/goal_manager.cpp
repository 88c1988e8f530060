/*
 * Shows a drawn or saved goal set in the slots and follows it until its goals are reached. Two
 * tallies run side by side: mGoalsCounter rises when an item is sent, while a slot's mCountLeft
 * follows the arrivals. Saving and IsCollectGoalsReached go by the items sent, so they run ahead
 * of what the player sees. A new set needs a fixed order: DisableGoalUis, then the counter, then
 * ShowGoalSet, because the slots take their numbers from the counter.
 */
#include "puzzle/goals/goal_manager.h"

#include <algorithm>

#include "board_view/goals/goal_slot.h"
#include "core/save/game_save.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/serial/fields.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"
#include "puzzle/board/slide_puzzle.h"
#include "puzzle/goals/collect_goal_helper.h"
#include "puzzle/sounds.h"
#include "services/audio/audio_manager.h"
#include "tables/rows/rows.h"
#include "ui/frames/frame_registry.h"

namespace zambro {
namespace {

void ShowPicture(const GoalUi& slot) {
  if (slot.GoalImage) slot.GoalImage->SetSprite(CollectGoalHelper::GetSkinGoalSprite(slot.mCollectGoal));
}

}  // namespace

void GoalManager::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("PositionFixer", PositionFixer);
  field("Goal1", Goal1);
  field("Goal2", Goal2);
  field("GoalCompleted", GoalCompleted);
}

void GoalManager::DisableGoalUis() {
  // The counter is not touched here; both callers that show a new set replace it themselves.
  mGoalUiList.clear();
  CollectIdForGoal = 0;
  for (const Ref<GoalUi>& slot : {Goal1, Goal2}) {
    if (!slot) continue;
    slot->Owner().SetActive(false);
    slot->ResetGoalUi(GoalCompleted);
  }
}

void GoalManager::InitializeGoalUis() {
  mGoalsCounter = GoalsCounter();
  ShowGoalSet(CollectGoalHelper::GetCollectExcelForGoal());
}

void GoalManager::ResetGoalUisList() {
  DisableGoalUis();
  InitializeGoalUis();
}

void GoalManager::TestForGoalUisList() {
  if (MBDataCollectList::Find(CollectIdForGoal) == nullptr) ResetGoalUisList();
}

void GoalManager::LoadSavedGoalUisList(int32_t rowId, std::string_view savedProgress) {
  // An unknown row returns before anything is cleared, so the present set stays as it is.
  if (MBDataCollectList::Find(rowId) == nullptr) return;
  DisableGoalUis();
  // Starts again from zeros. A saved "Blue 0" is refused by ParseGoalCount and simply keeps its
  // zero.
  auto& sent = mGoalsCounter.emplace(GoalsCounter()).mUsedGoalsOnGrid;
  for (const std::string_view piece : text::Split(savedProgress, "#")) {
    const auto entry = CollectGoalHelper::ParseGoalCount(piece);
    if (entry) sent[CollectGoalHelper::AsUserGoalIndex(entry->first)] = entry->second;
  }
  ShowGoalSet(rowId);
}

void GoalManager::ShowGoalSet(int32_t rowId) {
  const MBDataCollectList* row = MBDataCollectList::Find(rowId);
  if (row == nullptr) {
    // With the list empty GetGoalCount gives 0 for any goal, so nothing is left to send.
    CollectGoalHelper::ClearCollectGoalsList();
    return;
  }
  CollectIdForGoal = rowId;
  CollectGoalHelper::GoalsDataPrepare(*row);
  for (const auto& [goal, count] : CollectGoalHelper::mCollectGoalsDic) AddCollectGoal(goal);
  if (PositionFixer && !mGoalUiList.empty()) {
    // One slot in use shifts the pair by 44, two put it at the origin. AddCollectGoal caps the
    // list at two, which keeps the index inside EndArrange.
    PositionFixer->GetTransform().SetLocalPosition(EndArrange[mGoalUiList.size()]);
  }
}

// A third goal gets no slot.
void GoalManager::AddCollectGoal(CollectGoal goal) {
  const Ref<GoalUi> slot = mGoalUiList.empty() ? Goal1 : Goal2;
  if (!slot || mGoalUiList.size() == kSlotCount) return;
  slot->mCollectGoal = goal;
  mGoalUiList.push_back(slot);
  FillGoalsWithCollectGoal(*slot);
}

void GoalManager::FillGoalsWithCollectGoal(GoalUi& slot) const {
  slot.Owner().SetActive(true);
  ShowPicture(slot);
  // Counts from the items sent: of 12 required with 7 sent the slot shows 5. After a load, items
  // that were in flight at the save therefore count as arrived.
  slot.mCountLeft = GetLeftCountForGoal(slot.mCollectGoal);
  slot.CoUpdateGoalTextInstanly();
}

void GoalManager::SavedForCollectGoal() {
  if (mGoalsCounter) mGoalsCounter->mSentSinceSaved = false;
  GameSave& save = GameSave::GetInstance();
  std::string& progress = save.mSavedCollectIdForGoal;
  save.mCollectIdForGoal = 0;
  progress.clear();
  // A finished set is saved as row 0 with no progress. An empty slot list also counts as reached,
  // so past this point the text holds at least one piece and pop_back has a "#" to remove.
  if (IsCollectGoalsReached()) return;

  save.mCollectIdForGoal = CollectIdForGoal;
  // Written last slot first: Blue with 7 sent and Red with 4 become "Red 4#Blue 7". The loader
  // files each piece by its goal, so the order does not matter to it.
  for (auto slot = mGoalUiList.rbegin(); slot != mGoalUiList.rend(); ++slot) {
    const CollectGoal goal = (*slot)->mCollectGoal;
    progress += Format("{0} {1}#", EnumName(goal), SentCount(goal));
  }
  progress.pop_back();
}

void GoalManager::ApplyGoalSkin(std::string_view /*skinName*/) {
  for (const Ref<GoalUi>& slot : mGoalUiList) ShowPicture(*slot);
}

int32_t GoalManager::SentCount(CollectGoal goal) const {
  return mGoalsCounter ? mGoalsCounter->mUsedGoalsOnGrid[CollectGoalHelper::AsUserGoalIndex(goal)] : 0;
}

void GoalManager::IncreaseGoalCount(CollectGoal goal) {
  if (!mGoalsCounter) return;
  ++mGoalsCounter->mUsedGoalsOnGrid[CollectGoalHelper::AsUserGoalIndex(goal)];
  mGoalsCounter->mSentSinceSaved = true;
}

int32_t GoalManager::GetLeftCountForGoal(CollectGoal goal) const {
  // Sending more than required reads as 0, not as a negative number.
  return std::max(CollectGoalHelper::GetGoalCount(goal) - SentCount(goal), 0);
}

bool GoalManager::IsCollectGoalsReached() const {
  return std::ranges::all_of(
      mGoalUiList, [this](Ref<GoalUi> slot) { return GetLeftCountForGoal(slot->mCollectGoal) == 0; });
}

void GoalManager::OnGoalCollected(Ref<GoalUi> slot) {
  // Items that land after their slot has run down to 0 are ignored, without sound or count.
  if (!slot || slot->mCountLeft <= 0 || !SlidePuzzle::mainInstance) return;
  AudioSourceMgr::PlaySound(sounds::kGoalItem, AudioSourceMgr::PlayMode::Twice);
  slot->ItemCollected(1);
  if (slot->mCountLeft > 0) return;

  if (IsCollectGoalsReached()) {
    if (mGoalsCounter) mGoalsCounter->mIsAnnounced = true;
    M5UI2DParent::CallOnEvent("ZAMBRO_GOAL_COMPLETE");
    SlidePuzzle::PlayEmotionWon();
  } else {
    SlidePuzzle::PlayEmotionBlink();
  }
}

bool GoalManager::IsRewardInFlight() const {
  // True, for example, when all 12 of 12 are sent but only 10 have landed, so that the slot still
  // shows 2.
  return mGoalsCounter && !mGoalsCounter->mIsAnnounced && IsCollectGoalsReached() &&
         std::ranges::any_of(mGoalUiList, [](const Ref<GoalUi>& slot) { return slot->mCountLeft > 0; });
}

void GoalManager::AnnounceRewardInFlight() {
  if (!IsRewardInFlight()) return;
  // Set before the event goes out, so a listener that asks IsRewardInFlight already gets false.
  // The counter exists here, since the test above fails without one.
  mGoalsCounter->mIsAnnounced = true;
  M5UI2DParent::CallOnEvent("ZAMBRO_GOAL_COMPLETE");
}

Ref<GoalUi> GoalManager::GetGoalUi(CollectGoal goal) const {
  const auto found =
      std::ranges::find(mGoalUiList, goal, [](Ref<GoalUi> slot) { return slot->mCollectGoal; });
  return found != mGoalUiList.end() ? *found : nullptr;
}

int32_t GoalManager::FindGoalIndex(CollectGoal goal) const {
  // A goal without a slot looks for null, which AddCollectGoal keeps out of the list. The
  // resulting 0 is also the index of the first slot, so it does not tell the two cases apart.
  const auto found = std::ranges::find(mGoalUiList, GetGoalUi(goal));
  return found != mGoalUiList.end() ? static_cast<int32_t>(found - mGoalUiList.begin()) : 0;
}

}  // namespace zambro
