// The records and the objects of the board's bricks.
#include "board_view/bricks/brick_widget.h"
#include "board_view/goals/collect_manager.h"
#include "board_view/skins/skin_manager.h"
#include "core/logging/log.h"
#include "core/save/game_save.h"
#include "puzzle/board/brick_animations.h"
#include "puzzle/board/slide_puzzle.h"
#include "puzzle/goals/collect_goal_helper.h"
#include "puzzle/goals/goal_manager.h"
#include "resources/pools/prefab_pool_extensions.h"
#include "ui/frames/finders.h"

namespace zambro {
namespace {

// Null means that the brick cannot be drawn as its own kind: an unlisted type, or a present that
// is too long or has no current present object. CreateRowsForSavedGame then draws a plain one.
Ref<BrickWidget> SpawnOwnKind(Ref<SceneObject> grid, const BrickFeature& record, int32_t length) {
  auto& skin = SlideSkinManager::GetCurrentSkin();
  switch (record.mBrickType) {
    case BrickTypeEnum::Normal:
    case BrickTypeEnum::Bonus: return skin.GetColoredBrick(grid, record.mBrickColorId, length);
    case BrickTypeEnum::Blowing: return skin.GetBlowingBrick(grid, length);
    case BrickTypeEnum::Present:
      if (length > kLongestPresent || !GameSave::GetInstance().mCurrentPresentObject) return nullptr;
      return skin.GetPresentBrick(grid, length);
    default: return nullptr;
  }
}

// Makes an item only for a goal that can be collected, and matches it with one call to
// IncreaseGoalCount. The item starts half a cell above the brick's position.
void SendGoalItem(GoalManager& goals, CollectGoal goal, BlockPoint cell, Vec3 brickPosition) {
  if (!goals.CanBeCollectGoal(goal)) return;
  const Vec3 centre = brickPosition + Vec3(0.f, BrickConstants::WorldCellSize() * 0.5f, 0.f);
  CollectManager::GetCollectItem(goal, cell, centre);
  goals.IncreaseGoalCount(goal);
}

}  // namespace

// Each call uses up a number, so this is no plain getter. The counter sits in GameSave along with
// the board and the records that use its ids.
int32_t SlidePuzzle::BrickIdCounter() { return BrickIdBase(GameSave::GetInstance().mBrickIdCounter++); }

// Points into the save's own map: changes through it change the save, and it dangles once
// RemoveBrickFeature erases the record. Null for an unknown id.
BrickFeature* SlidePuzzle::GetBrickFeature(int32_t brickId) {
  BrickMap& records = GameSave::GetInstance().mCurrentLevelBrickFeatureList;
  const auto found = records.find(brickId);
  return found != records.end() ? &found->second : nullptr;
}

void SlidePuzzle::RemoveBrickFeature(int32_t brickId) {
  GameSave::GetInstance().mCurrentLevelBrickFeatureList.erase(brickId);
}

Ref<SceneObject> SlidePuzzle::FindBrickTransform(std::string_view brickTag) {
  return mainInstance ? M5UIPrefs::GO_FindCall_X(mainInstance->BrickGrid, brickTag) : nullptr;
}

Ref<SceneObject> SlidePuzzle::FindBrickObject(int32_t brickId) {
  return FindBrickTransform(std::to_string(brickId));
}

Ref<BrickWidget> SlidePuzzle::FindBrickWidget(int32_t brickId) {
  const Ref<SceneObject> object = FindBrickObject(brickId);
  return object ? object->GetComponent<BrickWidget>() : nullptr;
}

// The grid's children count too, since a search of the scene misses them while the board is hidden.
void SlidePuzzle::HandBackTagged(std::string_view tag) const {
  for (const Ref<SceneObject>& object : scene::FindAllWithTag(tag)) PrefabPoolExtensions::EffectCache(object);
  // An active grid has had its children found by the search above, and a second pass would hand
  // them back again.
  if (!BrickGrid || BrickGrid->IsActiveInHierarchy()) return;
  for (const Ref<SceneObject>& child : BrickGrid->Children()) {
    if (child->Tag() == tag) PrefabPoolExtensions::EffectCache(child);
  }
}

void SlidePuzzle::PlaceWidget(BrickWidget& widget, const PlacedBrick& brick, CollectGoal goods, float y) {
  widget.Prepare(brick.id, brick.column, goods);
  brick_animations::SortIntoRow(widget, brick.row);
  widget.GetTransform().SetLocalPosition(
      {BrickConstants::GetXPosition(brick.column, brick.Length()), y, 0.f});
}

void SlidePuzzle::CreateRowsForSavedGame() {
  for (const PlacedBrick& brick : board::Bricks(GameSave::GetInstance().mBoardMatrix)) {
    BrickFeature* record = GetBrickFeature(brick.id);
    if (record == nullptr) {
      FWDebugUtil::LogError("CreateRowsForSavedGame: BrickFeature null for id : {0}", brick.id);
      continue;
    }
    Ref<BrickWidget> widget = SpawnOwnKind(BrickGrid, *record, brick.Length());
    if (!widget) {
      FWDebugUtil::Log("selectedBrick is null.");
      widget = SlideSkinManager::GetCurrentSkin().GetColoredBrick(BrickGrid, 0, brick.Length());
      // The record follows what is drawn: an electric brick that fell back to a plain one no
      // longer sets off a blast when its row clears.
      record->mBrickType = BrickTypeEnum::Normal;
    }
    if (!widget) continue;
    // Falling as many rows as the brick lies high gives its height above row 0; for row 3 that is
    // GetFallDistance(3, 3).
    PlaceWidget(*widget, brick, record->mBrickGoalType,
                BrickConstants::GetFallDistance(brick.row, brick.row));
    if (record->mBrickType == BrickTypeEnum::Bonus) widget->SetBonusSprite();
  }
}

// Only queues the animation; taking the brick out of the matrix is up to the caller. Null stands
// for a row clear, a member for a blast. A brick without an object throws in there, and catching
// it per brick lets the callers' loops go on.
void SlidePuzzle::RemoveABrick(int32_t brickId, const BlowingNeighbor* brickBlowingNeighbor) {
  try {
    if (brickBlowingNeighbor == nullptr) {
      brick_animations::QueueClear(brickId);
    } else {
      brick_animations::QueueBlast(brickId, brickBlowingNeighbor->BrickType == BrickTypeEnum::Blowing);
    }
  } catch (const std::exception& error) {
    FWDebugUtil::LogError("RemvoeABrick Exception, {0}, {1}", brickId, error);
  }
}

void SlidePuzzle::StartCollectAndCacheBrick(int32_t brickId) {
  // The goal items go first, since they need the widget's position; after that the object returns
  // to the pool.
  if (const Ref<BrickWidget> widget = FindBrickWidget(brickId))
    SendGoalItems(brickId, GoalItemSourceOf(*widget));
  PrefabPoolExtensions::EffectCache(FindBrickObject(brickId));
}

SlidePuzzle::GoalItemSource SlidePuzzle::GoalItemSourceOf(const BrickWidget& widget) {
  return {
      .column = widget.BrickInRow, .position = widget.GetTransform().Position(), .carried = widget.MagicGoal};
}

void SlidePuzzle::SendGoalItems(int32_t brickId, const GoalItemSource& source) {
  const Ref<GoalManager> goals = GetGoalsBoard();
  const BrickFeature* record = GetBrickFeature(brickId);
  // Without a record nothing is sent, so this has to run before RemoveBrickFeature.
  if (!goals || record == nullptr) return;
  // For column 2, length 4 gives 2 + 3 / 2 = 3 by integer division: of two middle cells, the left
  // one. The colour's item leaves from there, the carried one from the first cell.
  const int32_t middle = source.column + (BrickLengthOf(brickId) - 1) / 2;
  SendGoalItem(*goals, CollectGoalHelper::AsColorBrickGoal(record->mBrickColorId), {middle, record->Y},
               source.position);
  SendGoalItem(*goals, source.carried, {source.column, record->Y}, source.position);
}

}  // namespace zambro
