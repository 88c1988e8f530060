// On the revival screen: the game's goals, each marked as reached or still open.
#pragma once

#include <cstdint>

#include "platform/assets/asset.h"
#include "platform/scene/component.h"
#include "puzzle/model/brick_kinds.h"

namespace zambro {

class Sprite;

class GoalInfoRevival final : public Component {
  ZAMBRO_TYPE(GoalInfoRevival, Component)

 public:
  void Prepare();
  void DisableGoalUis();
  void AddCollectGoal(CollectGoal goal);
  // Items that are still in flight count.
  static bool GoalIsCompleted(CollectGoal goal);

  void VisitFields(FieldVisitor& field) override;

 private:
  Ref<SceneObject> GetNextGoalUi() const { return mCurrentGoalCount == 1 ? GoalUi2 : GoalUi1; }
  void FillGoalsWithCollectGoal(Ref<SceneObject> goalUi, CollectGoal collectGoal) const;

  // Holds the two goals, and is moved to keep them centred.
  Ref<SceneObject> PositionFixer;
  Ref<SceneObject> GoalUi1;
  Ref<SceneObject> GoalUi2;
  AssetPtr<Sprite> GoalCompleted;
  AssetPtr<Sprite> GoalFailed;
  int32_t mCurrentGoalCount = 0;
};

}  // namespace zambro
