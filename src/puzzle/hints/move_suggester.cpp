#include "puzzle/hints/move_suggester.h"

#include <utility>

#include "board_view/queue/animation_queue.h"
#include "core/logging/log.h"
#include "core/save/game_save.h"
#include "platform/device/clock.h"
#include "platform/device/random.h"
#include "platform/scene/scene_object.h"
#include "puzzle/board/slide_puzzle.h"
#include "puzzle/hints/brick_suggestion.h"
#include "puzzle/levels/level_manager.h"

namespace zambro {

// Brick by brick: each slides into the gap beside it, by every count of cells that the gap holds. That is
// the same set as going gap by gap and sliding the brick on either side of each gap into it, since a brick's
// free cells on one side are exactly the gap on that side. Rows above the lowest empty one hold nothing on a
// board at rest, so they add nothing. Only the order differs, which changes which of the equally likely hints
// a given seed picks.
std::vector<MoveSuggester::BlockMovement> MoveSuggester::FindReadyToMovement(const BoardMatrix& matrix) {
  std::vector<BlockMovement> movements;
  for (const PlacedBrick& brick : board::Bricks(matrix)) {
    const MoveSpace space = board::SpaceBeside(matrix, brick);
    for (int32_t steps = -space.left; steps <= space.right; ++steps) {
      const int32_t leadingCell = steps > 0 ? brick.column + brick.Length() - 1 : brick.column;
      if (steps != 0) movements.push_back({brick.id, steps, brick.row, leadingCell});
    }
  }
  return movements;
}

bool MoveSuggester::CheckTheMovement(BoardMatrix matrix, const BlockMovement& movement) {
  const std::optional<PlacedBrick> brick = board::BrickAt(matrix, movement.Y, movement.X);
  if (!brick || !board::Slide(matrix, *brick, movement.mStepsCount)) return false;
  board::Fall(matrix);
  for (int32_t row = 0; row <= kTopRow; ++row) {
    if (board::IsRowFull(matrix, row)) return true;
  }
  return false;
}

std::optional<MoveSuggester::BlockMovement> MoveSuggester::FindSuggestedMovement(const BoardMatrix& matrix) {
  std::vector<BlockMovement> candidates = FindReadyToMovement(matrix);
  while (!candidates.empty()) {
    const auto drawn = candidates.begin() + rng::Range(0, static_cast<int32_t>(candidates.size()));
    if (CheckTheMovement(matrix, *drawn)) return *drawn;
    candidates.erase(drawn);
  }
  return std::nullopt;
}

void MoveSuggester::OnCreate() {
  SuggestMoveHelper::SetFunctionForAnimation({this, [this](bool isState) { ShowAnimation(isState); }});
}

void MoveSuggester::OnDestroy() {
  // The next scene's board may already have taken over.
  if (SlidePuzzle::mainInstance && &SlidePuzzle::mainInstance->Owner() != &Owner()) return;
  SuggestMoveHelper::SetFunctionForAnimation({});
  SuggestMoveHelper::GetOff();
}

void MoveSuggester::Prepare() {
  constexpr int32_t kMostHints = 9999;
  mMaxSuggestion = kMostHints;
  mNumberOfCurrentSuggestion = GameSave::GetInstance().mNumberOfCurrentSuggestion;
}

void MoveSuggester::OnLateFrame() {
  const bool isPlayersTurn = SlidePuzzle::GetIsAllowTap();
  if (isPlayersTurn && mIsReady) {
    mIsReady = false;
    if (HasShownAll()) return;
    mFirstSuggestedMovement = FindSuggestedMovement(GameSave::GetInstance().mBoardMatrix);
    SuggestMoveHelper::GetOn();
  } else if (!isPlayersTurn && !mIsReady) {
    mIsReady = true;
    SuggestMoveHelper::GetOff();
    if (HasShownAll()) SetEnabled(false);
  }
  SuggestMoveHelper::UpdateSuggestion();
}

void MoveSuggester::ShowAnimation(bool isState) {
  if (!isState) {
    if (mBlockInSuggestion) mBlockInSuggestion->EndAnimation();
    return;
  }
  if (!mFirstSuggestedMovement) return;
  const BlockMovement movement = *mFirstSuggestedMovement;
  const Ref<SceneObject> brick = SlidePuzzle::FindBrickObject(movement.mBrickId);
  if (!brick) {
    FWDebugUtil::LogError("The block that is chosen for suggestion does not exist in the scene");
    return;
  }
  GameSave::GetInstance().mNumberOfCurrentSuggestion = ++mNumberOfCurrentSuggestion;
  mBlockInSuggestion = brick->GetOrAddComponent<BrickSuggestCtrl>();
  mBlockInSuggestion->ShowAnimation(movement.mStepsCount, BrickLengthOf(movement.mBrickId));
}

void SuggestMoveHelper::SetFunctionForAnimation(F_ShowAnimationAction action) {
  mShowAnimationAction = std::move(action);
}

void SuggestMoveHelper::GetOn() {
  Chronometerome = clocks::PreciseGameTime();
  mIsOn = true;
}

void SuggestMoveHelper::GetOff() {
  mIsOn = false;
  mShowAnimationAction(false);
}

void SuggestMoveHelper::UpdateSuggestion() {
  if (!mIsOn || clocks::PreciseGameTime() - Chronometerome <= mMaxTimeInterval) return;
  SlidePuzzle::PlayEmotionBlink();
  if (GameSave::GetInstance().mTutorialMode || AnimationItemManager::GetIsAnimationInProgress() ||
      LevelManager::SingleInstance().mIsLevelOver.has_value()) {
    return;
  }
  GetOff();
  CheckForShowingAnimation();
}

void SuggestMoveHelper::CheckForShowingAnimation() {
  if (rng::Value() < probability) mShowAnimationAction(true);
}

}  // namespace zambro
