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

// Gap by gap, from the bottom row up and from left to right: the brick on the left of each run of empty
// cells slides into it by every count of cells that the run holds, and so does the brick on its right, the
// longest slides first. The order decides which of the equally likely hints a given seed picks. A row that is
// empty throughout ends the search: on a board at rest nothing lies above it.
std::vector<MoveSuggester::BlockMovement> MoveSuggester::FindReadyToMovement(const BoardMatrix& matrix) {
  constexpr int32_t kWidth = BrickConstants::mBoardWidth;
  std::vector<BlockMovement> movements;
  for (int32_t row = 0; row < BrickConstants::mBoardHeight; ++row) {
    const BoardRow& cells = matrix[row];
    for (int32_t column = 0; column < kWidth;) {
      if (cells[column] != kEmptyCell) {
        ++column;
        continue;
      }
      int32_t end = column;
      while (end < kWidth && cells[end] == kEmptyCell) ++end;
      const bool hasLeft = column > 0;
      const bool hasRight = end < kWidth;
      if (!hasLeft && !hasRight) return movements;
      for (int32_t steps = end - column; steps >= 1; --steps) {
        if (hasLeft) movements.push_back({cells[column - 1], steps, row, column - 1});
        if (hasRight) movements.push_back({cells[end], -steps, row, end});
      }
      column = end + 1;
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
