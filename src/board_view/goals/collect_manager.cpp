/*
 * Spawns flying goal items and gathers them by slot during a frame. OnLateFrame then turns each
 * slot's list into one batch, gives its items their delays and empties the list, so the waves of
 * different slots do not affect one another. Arrivals without a flight and increases go straight
 * to the slot.
 */
#include "board_view/goals/collect_manager.h"

#include "board_view/goals/collect_item.h"
#include "board_view/goals/goal_slot.h"
#include "puzzle/board/game_stamp.h"
#include "puzzle/board/slide_puzzle.h"
#include "puzzle/goals/collect_goal_helper.h"
#include "puzzle/goals/goal_manager.h"

namespace zambro {
namespace {

constexpr float kIncreaseDelaySeconds = 0.1f;

Ref<GoalUi> SlotOf(CollectGoal goal) {
  const Ref<GoalManager> goals = SlidePuzzle::GetGoalsBoard();
  // A slot is returned only if both the manager and the goals board exist, so callers that got one
  // use either without a further check.
  return CollectManager::mainInstance && goals ? goals->GetGoalUi(goal) : nullptr;
}

}  // namespace

void CollectManager::CreateInstance() {
  if (!mainInstance) mainInstance = SceneObject::Create("CollectManager")->AddComponent<CollectManager>();
}

Ref<CollectItemUi> CollectManager::GetCollectItem(CollectGoal goalType, BlockPoint currentCell,
                                                  Vec3 frozenPosition) {
  const Ref<GoalUi> slot = SlotOf(goalType);
  const Ref<SceneObject> parent = SlidePuzzle::GetEffectParentCtrl();
  if (!slot || !parent) return nullptr;
  const auto item = PrefabPoolExtensions::Spawn<CollectItemUi>(parent, "addons/plumos/GenericCollectItem");
  if (!item) return nullptr;

  item->GetTransform().SetPosition(frozenPosition);
  item->PlayStartAnimation(slot);
  item->Prepare(goalType, CollectGoalHelper::GetSkinGoalSprite(goalType), currentCell);
  // Comes after Prepare, as Register picks the list by the goal type that Prepare stores.
  mainInstance->Register(*item);
  return item;
}

void CollectManager::CollectGoalInstantly(CollectGoal goal) {
  if (const Ref<GoalUi> slot = SlotOf(goal)) SlidePuzzle::GetGoalsBoard()->OnGoalCollected(slot);
}

void CollectManager::OnIncreaseCollectGoalEvents(CollectGoal goal) {
  if (const Ref<GoalUi> slot = SlotOf(goal)) {
    GameStamp(slot->Owner()).After(kIncreaseDelaySeconds, [slot] { slot->GoalIncreased(); });
  }
}

void CollectManager::Register(CollectItemUi& collectUi) {
  const Ref<GoalManager> goals = SlidePuzzle::GetGoalsBoard();
  // Without a goals board the first list is used. An index beyond the four lists makes at() throw.
  mCollectsDic.at(goals ? goals->FindGoalIndex(collectUi.mGoalType) : 0).emplace_back(collectUi);
}

void CollectManager::OnLateFrame() {
  for (std::vector<Ref<CollectItemUi>>& items : mCollectsDic) {
    // An item may have been destroyed since it was registered, and the batch reads every entry.
    std::erase(items, nullptr);
    if (items.empty()) continue;
    const CollectItem batch(items);
    for (const Ref<CollectItemUi>& item : items) item->InsertDelays(batch, item->mReferencedCell);
    // An item left here would get its delays, and the drop in drawing order, again in the next
    // frame.
    items.clear();
  }
}

}  // namespace zambro
