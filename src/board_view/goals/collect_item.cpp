/*
 * Takes a goal item from its cell to the slot and back into the pool. Prepare dresses the item,
 * InsertDelays places it within its batch, and the shared strategy runs the motion, with
 * DownAnimationEnded starting the curve. When the strategy's run ends, MoveCompleted recycles the
 * item and reports the arrival to the goal manager.
 */
#include "board_view/goals/collect_item.h"

#include <algorithm>
#include <utility>

#include "board_view/goals/goal_slot.h"
#include "board_view/goals/sorting.h"
#include "platform/animation/curve.h"
#include "platform/render/sprite_renderer.h"
#include "platform/serial/fields.h"
#include "puzzle/board/game_stamp.h"
#include "puzzle/board/slide_puzzle.h"
#include "puzzle/goals/collect_strategy.h"
#include "puzzle/goals/goal_manager.h"
#include "tables/rows/rows.h"
#include "ui/motion/motions.h"

namespace zambro {
namespace {

constexpr int32_t kFlightCurveId = 100006;
constexpr int32_t kOrderAboveBricks = 200;
constexpr int32_t kOrderDropOfBatch = 50;

Curve FlightCurve() {
  try {
    const MBDataCurveList* row = MBDataCurveList::Find(kFlightCurveId);
    if (row != nullptr && !row->GetCurve().IsEmpty()) return row->GetCurve();
  } catch (const std::exception&) {
    // A malformed row only costs the flight its easing.
  }
  // A straight line from 0 to 1, used when the row is absent, empty or throws.
  return Curve::Linear(std::array{Vec2(0.f), Vec2(1.f)});
}

void SetSorting(SpriteRenderer& renderer, DefinedSorting name, int32_t orderOffset) {
  const Sorting sorting = DefinedSortingsExtension::GetSorting(name);
  renderer.SetSortingLayer(sorting.LayerId);
  renderer.SetSortingOrder(sorting.Order + orderOffset);
}

}  // namespace

CollectItem::CollectItem(std::span<const Ref<CollectItemUi>> bsList) {
  // The board height stands for a column without items, so that std::min below takes the first
  // real row.
  mMinYForXs.fill(BrickConstants::mBoardHeight);
  for (const Ref<CollectItemUi>& item : bsList) {
    const BlockPoint cell = item->mReferencedCell;
    // Compared before MinX and MaxX are updated. On a tie the earlier item in the list stays the
    // reference.
    if (cell.x < MinX) ReferenceLeft = cell;
    if (cell.x > MaxX) ReferenceRight = cell;
    MinX = std::min(MinX, cell.x);
    MaxX = std::max(MaxX, cell.x);
    MinY = std::min(MinY, cell.y);
    MaxY = std::max(MaxY, cell.y);
    // Cells (2,5), (2,3) and (4,4) give 3 for column 2 and 4 for column 4. A column outside the
    // array makes at() throw.
    mMinYForXs.at(cell.x) = std::min(MinYForX(cell.x), cell.y);
  }
}

void CollectItemUi::InitStrategy() {
  // One strategy serves all items. Until it exists PlayStartAnimation returns without starting a
  // flight.
  if (!mDefaultStrategy) mDefaultStrategy = std::make_shared<SolidColorCollectStrategy>();
}

void CollectItemUi::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("CollectSpriteRenderer", CollectSpriteRenderer);
  field("ParentGO", ParentGO);
}

void CollectItemUi::OnDisable() { tween::Kill(GetTransform()); }

void CollectItemUi::Prepare(CollectGoal goalType, AssetPtr<Sprite> goalSprite, BlockPoint currentCell) {
  mGoalType = goalType;
  mReferencedCell = currentCell;
  if (ParentGO) ParentGO->GetTransform().ResetLocal();
  if (!CollectSpriteRenderer) return;
  CollectSpriteRenderer->GetTransform().SetLocalScale(Vec3(BrickConstants::zoomTree));
  CollectSpriteRenderer->SetSprite(std::move(goalSprite));
  SetSorting(*CollectSpriteRenderer, DefinedSorting::BrickShape, kOrderAboveBricks);
  CollectSpriteRenderer->SetEnabled(true);
}

void CollectItemUi::InsertDelays(const CollectItem& c, BlockPoint referencedCell) {
  // An item in row 5 of a column whose lowest is row 3 gets 2; the lowest itself gets 0.
  mYDelay = referencedCell.y - c.MinYForX(referencedCell.x);
  mXDelay = c.mStartFromLeft ? referencedCell.x - c.MinX : c.MaxX - referencedCell.x;
  if (CollectSpriteRenderer) {
    // Works on the order that Prepare set, so it must run after it and once per flight: 2200 + 200
    // becomes 2352 for a row delay of 2.
    CollectSpriteRenderer->SetSortingOrder(CollectSpriteRenderer->SortingOrder() + mYDelay -
                                           kOrderDropOfBatch);
  }
}

void CollectItemUi::PlayStartAnimation(Ref<GoalUi> collectToGoalUi) {
  if (!collectToGoalUi || !mDefaultStrategy) return;
  GameStamp(Owner()).Run(mDefaultStrategy->CollectEnumerator(collectToGoalUi, this), 0.f,
                         [this, collectToGoalUi] { MoveCompleted(collectToGoalUi); });
}

// Within a column the lowest item is now drawn on top.
void CollectItemUi::DownAnimationEnded() {
  // The sign is turned round against InsertDelays: a row delay of 2 gives 50 - 2 = 48, below the
  // 50 of the lowest item.
  if (CollectSpriteRenderer) SetSorting(*CollectSpriteRenderer, DefinedSorting::Collecting, -mYDelay);
  GameStamp(Owner()).Run(AutoMotionExtensions::CurveToGlobal(GetTransform(), mMiddlePoint, mTargetPosition,
                                                             mCurveDuration, FlightCurve()),
                         0.f);
}

void CollectItemUi::MoveCompleted(Ref<GoalUi> collectToGoalUi) {
  // The item is recycled before the goal is told of the arrival, and also when there is no goals
  // board.
  GreenRecycleToPool();
  if (const Ref<GoalManager> goals = SlidePuzzle::GetGoalsBoard()) goals->OnGoalCollected(collectToGoalUi);
}

void CollectItemUi::GreenRecycleToPool() {
  if (CollectSpriteRenderer) {
    CollectSpriteRenderer->SetSprite(nullptr);
    CollectSpriteRenderer->SetEnabled(false);
  }
  PrefabPoolExtensions::EffectCache(Owner());
}

}  // namespace zambro
