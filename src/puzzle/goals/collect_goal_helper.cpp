/*
 * Draws a goal row from the weighted table, turns the row's goal texts into the shared static
 * list, and answers questions about counts and pictures. InitGoalsDataList has to sum the weights
 * before GetCollectExcelForGoal draws against that sum. GoalsDataPrepare then fills
 * mCollectGoalsDic, which GetGoalCount, HasGoal and GetRandomGoal read. The list is static, so
 * preparing another row replaces the goals for every reader at once.
 */
#include "puzzle/goals/collect_goal_helper.h"

#include <algorithm>
#include <array>

#include "core/save/game_save.h"
#include "platform/device/random.h"
#include "platform/render/sprite.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"
#include "puzzle/board/slide_puzzle.h"
#include "puzzle/goals/goal_manager.h"
#include "puzzle/levels/level_manager.h"
#include "resources/pools/sprite_pool.h"
#include "tables/rows/rows.h"

namespace zambro {
namespace {

constexpr int32_t kRecordingRowId = 11007;
constexpr int32_t kGoodsPercent = 3;

// This test and the next rest on the order of the enum: a value added between the two ends joins
// the group.
bool IsColorGoal(CollectGoal goal) { return goal >= CollectGoal::Blue && goal <= CollectGoal::Pink; }

bool IsGoodsGoal(CollectGoal goal) { return goal >= CollectGoal::Blossom && goal <= CollectGoal::Scroll; }

// A negative weight counts as 0 both in the sum and in the draw, so the two stay in step.
int32_t WeightOf(const MBDataCollectList& row) { return std::max(row.Weight, 0); }

int32_t IdOf(const MBDataCollectList* row) { return row != nullptr ? row->id : 0; }

}  // namespace

void CollectGoalHelper::InitGoalsDataList() {
  double sum = 0;
  for (const MBDataCollectList* row : MBDataCollectList::GetView()) sum += WeightOf(*row);
  mGoalsWeightAll = ToInt(sum);
}

int32_t CollectGoalHelper::GetCollectExcelForGoal() {
  const GameSave& save = GameSave::GetInstance();
  if (save.mHandRecordingMode) return IdOf(MBDataCollectList::Find(kRecordingRowId));
  if (save.mCurrentUserPref && !save.mCurrentUserPref->TutorialIsPlayed)
    return IdOf(MBDataCollectList::Get(0));

  // With weights 5, 0 and 3 the sum is 8. A draw of 6 fails 6 < 5 and becomes 1, fails 1 < 0, then
  // passes 1 < 3 and takes the third row. A row of weight 0 is passed over.
  int32_t draw = rng::Range(0, mGoalsWeightAll);
  for (const MBDataCollectList* row : MBDataCollectList::GetView()) {
    if (draw < WeightOf(*row)) return row->id;
    draw -= WeightOf(*row);
  }
  return 0;
}

std::optional<CollectGoalHelper::GoalCount> CollectGoalHelper::ParseGoalCount(std::string_view nameAndCount) {
  const std::vector<std::string_view> parts = text::Split(nameAndCount, " ");
  if (parts.size() != 2) return std::nullopt;
  const CollectGoal goal = ParseEnum<CollectGoal>(parts[0]).value_or(CollectGoal::None);
  // An unreadable number becomes 0 and is turned away by the same test as a count of 0 or less.
  const int32_t count = text::ParseInt(parts[1]).value_or(0);
  if (goal == CollectGoal::None || count <= 0) return std::nullopt;
  return GoalCount(goal, count);
}

void CollectGoalHelper::GoalsDataPrepare(const MBDataCollectList& row) {
  ClearCollectGoalsList();
  for (const auto& argument : row.GoalArgs) {
    const std::optional<GoalCount> entry = ParseGoalCount(argument);
    // HasGoal looks in the list being built, so the first of two equal goals wins: "Blue 12"
    // followed by "Blue 5" keeps 12.
    if (entry && !HasGoal(entry->first)) mCollectGoalsDic.push_back(*entry);
  }
}

int32_t CollectGoalHelper::GetGoalCount(CollectGoal goal) {
  const auto found = std::ranges::find(mCollectGoalsDic, goal, &GoalCount::first);
  return found != mCollectGoalsDic.end() ? found->second : 0;
}

CollectGoal CollectGoalHelper::GetRandomGoal() {
  const Ref<GoalManager> goals = SlidePuzzle::GetGoalsBoard();
  if (!goals || GameSave::GetInstance().mHandRecordingMode) return CollectGoal::None;
  // The draw runs from 0 to 99 and only 0, 1 and 2 go on, which is 3 bricks in 100.
  if (rng::Range(0, 100) >= kGoodsPercent) return CollectGoal::None;

  std::vector<CollectGoal> open;
  for (const auto& [goal, count] : mCollectGoalsDic) {
    // A goal whose required items have already been sent off is left out, even while some are
    // still flying.
    if (IsGoodsGoal(goal) && goals->CanBeCollectGoal(goal)) open.push_back(goal);
  }
  if (open.empty()) return CollectGoal::None;
  // With several candidates the choice is between the first two, as many as the board has slots.
  return open[open.size() > 1 ? rng::Range(0, 2) : 0];
}

CollectGoal CollectGoalHelper::AsColorBrickGoal(int32_t colorId) {
  using enum zambro::CollectGoal;
  constexpr std::array kByColorId{Blue, Red, Pink, Yellow, Green};
  // The id is checked before it is used as an index; one that is not a color id gives Blue.
  return BrickConstants::IsColorId(colorId) ? kByColorId[colorId] : Blue;
}

int32_t CollectGoalHelper::AsUserGoalIndex(CollectGoal goal) {
  // Serves as the index into GoalManager's counters. Goals outside both groups share entry 0.
  return IsColorGoal(goal) || IsGoodsGoal(goal) ? static_cast<int32_t>(goal) : 0;
}

AssetPtr<Sprite> CollectGoalHelper::GetGoalSprite(CollectGoal goal) {
  // Color pictures carry a prefix, as in "1Blue"; goods go by their bare name.
  if (IsColorGoal(goal)) return AssetPoolSprite::GetSprite("GoalUI", Format("1{0}", EnumName(goal)));
  return IsGoodsGoal(goal) ? AssetPoolSprite::GetSprite("GoalUI", EnumName(goal)) : nullptr;
}

AssetPtr<Sprite> CollectGoalHelper::GetGoalHordeSprite(CollectGoal goal) {
  if (!IsColorGoal(goal)) return GetGoalSprite(goal);
  return AssetPoolSprite::GetSprite("GoalHorde", Format("1{0}-1", EnumName(goal)));
}

AssetPtr<Sprite> CollectGoalHelper::GetSkinGoalSprite(CollectGoal goal) {
  return LevelManager::GetIsClassic() ? GetGoalSprite(goal) : GetGoalHordeSprite(goal);
}

}  // namespace zambro
