/*
 * Fills up to two goal entries from the game's required goals, in the order of the goal table, and
 * then shifts their holder to suit how many there are. mCurrentGoalCount steers all of this: it
 * picks the next entry, stops the filling and selects the final position.
 */
#include "board_view/goals/revival_summary.h"

#include "platform/render/sprite_renderer.h"
#include "platform/serial/fields.h"
#include "puzzle/board/slide_puzzle.h"
#include "puzzle/goals/collect_goal_helper.h"
#include "puzzle/goals/goal_manager.h"
#include "ui/frames/finders.h"

namespace zambro {

void GoalInfoRevival::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("PositionFixer", PositionFixer);
  field("GoalUi1", GoalUi1);
  field("GoalUi2", GoalUi2);
  field("GoalCompleted", GoalCompleted);
  field("GoalFailed", GoalFailed);
}

void GoalInfoRevival::Prepare() {
  // Must come first: it sets the count back to zero, without which a second call would go on after
  // the old entries.
  DisableGoalUis();
  for (const auto& [goal, required] : CollectGoalHelper::mCollectGoalsDic) {
    if (required > 0 && mCurrentGoalCount < GoalManager::kSlotCount) AddCollectGoal(goal);
  }
  if (mCurrentGoalCount > 0 && PositionFixer) {
    // Indexed by the number of goals shown; with none the holder stays where it is.
    PositionFixer->GetTransform().SetLocalPosition(GoalManager::EndArrange[mCurrentGoalCount]);
  }
}

void GoalInfoRevival::DisableGoalUis() {
  mCurrentGoalCount = 0;
  for (const Ref<SceneObject>& goalUi : {GoalUi1, GoalUi2}) {
    if (goalUi) goalUi->SetActive(false);
  }
}

void GoalInfoRevival::AddCollectGoal(CollectGoal goal) {
  FillGoalsWithCollectGoal(GetNextGoalUi(), goal);
  // Raised after the filling, as GetNextGoalUi reads it: 0 gives GoalUi1, 1 gives GoalUi2.
  ++mCurrentGoalCount;
}

bool GoalInfoRevival::GoalIsCompleted(CollectGoal goal) {
  const Ref<GoalManager> goals = SlidePuzzle::GetGoalsBoard();
  // Without a goals board the goal counts as not reached.
  return goals && goals->GetLeftCountForGoal(goal) <= 0;
}

void GoalInfoRevival::FillGoalsWithCollectGoal(Ref<SceneObject> goalUi, CollectGoal collectGoal) const {
  if (goalUi) goalUi->SetActive(true);
  if (const auto picture = M5UIPrefs::FindCallSpriteRenderer(goalUi, "Child/GoalSprite")) {
    picture->SetSprite(CollectGoalHelper::GetSkinGoalSprite(collectGoal));
  }
  if (const auto mark = M5UIPrefs::FindCallSpriteRenderer(goalUi, "Child/GoalSprite/TargetReached")) {
    mark->SetSprite(GoalIsCompleted(collectGoal) ? GoalCompleted : GoalFailed);
  }
}

}  // namespace zambro
