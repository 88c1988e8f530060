// The goals of the present game, how they are drawn from the table, and their pictures.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/assets/asset.h"
#include "puzzle/model/brick_kinds.h"

namespace zambro {

class Sprite;
struct MBDataCollectList;

class CollectGoalHelper {
 public:
  using CollectGoal = zambro::CollectGoal;
  using GoalCount = std::pair<CollectGoal, int32_t>;

  // Each goal and its required count, in the order of the slots.
  static inline std::vector<GoalCount> mCollectGoalsDic;
  static inline int32_t mGoalsWeightAll = 0;

  // Once the tables have loaded.
  static void InitGoalsDataList();
  // The id of the row for a new game; 0 when there is none.
  static int32_t GetCollectExcelForGoal();
  // From a text such as "Blue 12". Nothing unless the goal is known and the count above 0.
  static std::optional<GoalCount> ParseGoalCount(std::string_view nameAndCount);
  // Takes the row's goals, and skips what is malformed or repeated.
  static void GoalsDataPrepare(const MBDataCollectList& row);
  static void ClearCollectGoalsList() { mCollectGoalsDic.clear(); }

  static bool HasGoal(CollectGoal goal) { return GetGoalCount(goal) > 0; }
  static int32_t GetGoalCount(CollectGoal goal);
  // The goods that a new brick carries: mostly none.
  static CollectGoal GetRandomGoal();

  static CollectGoal AsColorBrickGoal(int32_t colorId);
  static int32_t AsUserGoalIndex(CollectGoal goal);

  // Null for None.
  static AssetPtr<Sprite> GetGoalSprite(CollectGoal goal);
  static AssetPtr<Sprite> GetGoalHordeSprite(CollectGoal goal);
  // Whichever of the two goes with the board's skin.
  static AssetPtr<Sprite> GetSkinGoalSprite(CollectGoal goal);
};

}  // namespace zambro
