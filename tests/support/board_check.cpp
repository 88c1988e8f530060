#include "support/board_check.h"

#include "board_view/bricks/brick_widget.h"
#include "board_view/queue/animation_queue.h"
#include "core/save/game_save.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/text/format.h"
#include "puzzle/board/slide_puzzle.h"

namespace zambro::test {
namespace {

// A brick that has entered from below stands one unit lower than one that was placed.
constexpr float kTolerance = 1.1f;

std::optional<std::string> FindFlawOf(const PlacedBrick& brick) {
  const BrickFeature* record = SlidePuzzle::GetBrickFeature(brick.id);
  if (record == nullptr || record->Y != brick.row || record->X != brick.column) return "has no record there";
  const Ref<BrickWidget> widget = SlidePuzzle::FindBrickWidget(brick.id);
  if (!widget || !widget->IsRunning()) return "has no object";
  if (widget->BrickOnlyID != brick.id || widget->BrickInRow != brick.column) return "has another's widget";

  const Vec2 place{BrickConstants::GetXPosition(brick.column, brick.Length()),
                   BrickConstants::GetFallDistance(brick.row, brick.row)};
  const Vec2 offset = Vec2(widget->GetTransform().LocalPosition()) - place;
  if (glm::length(offset) > kTolerance) return Format("is drawn ({0}, {1}) off", offset.x, offset.y);
  return std::nullopt;
}

}  // namespace

bool IsBoardAtRest() {
  // A new game allows touches for one frame before its first rows rise.
  if (GameSave::GetInstance().mBoardMatrix == BoardMatrix{}) return false;
  return SlidePuzzle::GetIsAllowTap() && !AnimationItemManager::GetIsAnimationInProgress();
}

std::optional<std::string> FindBoardFlaw() {
  const std::vector<PlacedBrick> bricks = board::Bricks(GameSave::GetInstance().mBoardMatrix);
  for (const PlacedBrick& brick : bricks) {
    if (const std::optional<std::string> flaw = FindFlawOf(brick)) {
      return Format("brick {0} in row {1}, column {2} {3}", brick.id, brick.row, brick.column, *flaw);
    }
  }
  const size_t objects = scene::FindAllWithTag(SlidePuzzle::kBrickTag).size();
  if (objects != bricks.size()) return Format("{0} objects stand for {1} bricks", objects, bricks.size());
  // Each brick has its record, so as many records as bricks means that no record outlives its brick.
  const size_t records = GameSave::GetInstance().mCurrentLevelBrickFeatureList.size();
  if (records != bricks.size()) return Format("{0} records stand for {1} bricks", records, bricks.size());
  return std::nullopt;
}

}  // namespace zambro::test
