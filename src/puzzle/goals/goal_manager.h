// The goal board. It counts the items that have been sent off; its two slots count those that have arrived.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "puzzle/model/brick_kinds.h"

namespace zambro {

class GoalUi;
class Sprite;

class GoalManager final : public Component {
  ZAMBRO_TYPE(GoalManager, Component)
 public:
  static constexpr int32_t kSlotCount = 2;
  // Where the slots stand, by how many are in use.
  static inline const std::array<Vec3, kSlotCount + 1> EndArrange{Vec3(0.f), Vec3(44.f, 0.f, 0.f), Vec3(0.f)};

  void DisableGoalUis();
  // Draws a goal set.
  void InitializeGoalUis();
  void ResetGoalUisList();
  // Draws one unless there is one.
  void TestForGoalUisList();
  void LoadSavedGoalUisList(int32_t rowId, std::string_view savedProgress);
  // Puts the progress into the save record.
  void SavedForCollectGoal();
  // Whether items were sent since the progress last went into the save record.
  bool HasUnsavedProgress() const { return mGoalsCounter && mGoalsCounter->mSentSinceSaved; }
  void ApplyGoalSkin(std::string_view skinName);

  bool CanBeCollectGoal(CollectGoal goal) const { return mGoalsCounter && GetLeftCountForGoal(goal) > 0; }
  void IncreaseGoalCount(CollectGoal goal);
  // Still to be sent.
  int32_t GetLeftCountForGoal(CollectGoal goal) const;
  bool IsCollectGoalsReached() const;
  // An item has arrived.
  void OnGoalCollected(Ref<GoalUi> slot);
  // Every goal is reached by the items sent, and no arrival has announced it yet.
  bool IsRewardInFlight() const;
  // Announces the goals reached, for their items still flying.
  void AnnounceRewardInFlight();

  // Null, and 0, for a goal without a slot.
  Ref<GoalUi> GetGoalUi(CollectGoal goal) const;
  int32_t FindGoalIndex(CollectGoal goal) const;

  void VisitFields(FieldVisitor& field) override;

  Ref<SceneObject> PositionFixer;
  Ref<GoalUi> Goal1;
  Ref<GoalUi> Goal2;
  AssetPtr<Sprite> GoalCompleted;

  // The goal set's row; 0 without one.
  int32_t CollectIdForGoal = 0;
  // The slots in use.
  std::vector<Ref<GoalUi>> mGoalUiList;

 private:
  struct GoalsCounter {
    static constexpr size_t kCount = 32;

    // Items sent, by CollectGoalHelper::AsUserGoalIndex.
    std::array<int32_t, kCount> mUsedGoalsOnGrid{};
    bool mSentSinceSaved = false;
    // The goals' reward has been announced. The first slot's last item can land while the other's still fly.
    bool mIsAnnounced = false;
  };

  void OnCreate() override { DisableGoalUis(); }

  int32_t SentCount(CollectGoal goal) const;
  void ShowGoalSet(int32_t rowId);
  void AddCollectGoal(CollectGoal goal);
  void FillGoalsWithCollectGoal(GoalUi& slot) const;

  std::optional<GoalsCounter> mGoalsCounter;
};

}  // namespace zambro
