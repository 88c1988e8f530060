// The board's frame step, which makes one change at most, and only while nothing is animated.
#include <algorithm>

#include "board_view/bricks/brick_widget.h"
#include "board_view/bricks/touch_controller.h"
#include "board_view/goals/goal_slot.h"
#include "board_view/hud/brick_count_pop.h"
#include "board_view/queue/animation_queue.h"
#include "core/logging/log.h"
#include "core/save/game_save.h"
#include "puzzle/board/brick_animations.h"
#include "puzzle/board/game_stamp.h"
#include "puzzle/board/slide_puzzle.h"
#include "puzzle/boosters/booster_manager.h"
#include "puzzle/goals/collect_goal_helper.h"
#include "puzzle/goals/goal_manager.h"
#include "puzzle/levels/level_manager.h"
#include "puzzle/sounds.h"
#include "puzzle/tutorial/tutorial_manager.h"
#include "services/audio/audio_manager.h"

namespace zambro {
namespace {

// The row that must hold a brick rises with the level, up to this one.
constexpr int32_t kHighestFilledRow = 5;
constexpr int32_t kRowFilledAfterRevival = 6;
constexpr int32_t kFewestRecordedRows = 2;
// Each row starts to fall this much later than the one below.
constexpr float kFallStaggerSeconds = 0.022f;

// An item that would reach the last of the goals is left to be collected again on the board that takes the
// game up: the goals' reward is paid when their last item lands, and counted here they would end unpaid.
bool CanCountWithoutFlight(const GoalManager& goals, CollectGoal goal) {
  if (!goals.CanBeCollectGoal(goal)) return false;
  return !std::ranges::all_of(goals.mGoalUiList, [&goals, goal](const Ref<GoalUi>& slot) {
    const int32_t left = goals.GetLeftCountForGoal(slot->mCollectGoal);
    return slot->mCollectGoal == goal ? left <= 1 : left == 0;
  });
}

}  // namespace

void SlidePuzzle::OnFrame() {
  if (!mIsGameCanRun) return;
  mAllowTap = false;
  if (AnimationItemManager::GetIsAnimationInProgress()) {
    mIsGameIdle = false;
    return;
  }
  if (!HasPlayableLevel() || ChangeBoard()) return;
  mIsGameRevival = false;
  if (CheckLevelLost()) return;

  mAllowTap = !mTouchCtrl || mTouchCtrl->GetIsMouseButtonUp();
  const bool isTutorial = GameSave::GetInstance().mTutorialMode;
  if (mCheckDominantColor.IsTriggered()) CheckEachSecond();
  if (isTutorial || AnimationItemManager::GetIsAnimationInProgress() || LevelManager::GetIsLevelOver())
    return;

  mIsGameIdle = true;
  SaveWhenDue(std::exchange(mIsUnsettled, false));
}

// A move or a step of the rules leaves the board idle until its animation runs.
bool SlidePuzzle::GetIsAtRest() {
  return GetIsGameIdle() && !mainInstance->mAllowCreateRow && !AnimationItemManager::GetAnimationInQueue() &&
         !AnimationItemManager::GetIsAnimationInProgress();
}

bool SlidePuzzle::HasPlayableLevel() const {
  return LevelManager::SingleInstance().mCurrentLevelItem != nullptr && CanMakeRows();
}

bool SlidePuzzle::ChangeBoard() {
  if (AnimationItemManager::GetAnimationInQueue()) {
    AnimationItemManager::DoUpdateProgress();
    return true;
  }
  return FallFreeBricks() || DestroyBricks() || PushRowIfDue() || FillBoard();
}

bool SlidePuzzle::FallFreeBricks() {
  const std::vector<BrickFall> falls = board::Fall(GameSave::GetInstance().mBoardMatrix);
  if (falls.empty()) return false;

  int32_t lowerRows = 0;
  int32_t lastRow = falls.front().brick.row;
  for (const auto& [brick, rows] : falls) {
    if (std::exchange(lastRow, brick.row) != brick.row) ++lowerRows;
    if (BrickFeature* record = GetBrickFeature(brick.id)) record->Y = brick.row - rows;
    // The matrix has changed already, so a brick that cannot be shown falling does not stop the others.
    LogFailureOf([&brick, rows, lowerRows] {
      brick_animations::QueueFall(brick, rows, static_cast<float>(lowerRows) * kFallStaggerSeconds);
    });
  }
  AudioSourceMgr::PlaySound(sounds::kFall, AudioSourceMgr::PlayMode::Twice);
  return true;
}

bool SlidePuzzle::PushRowIfDue() {
  if (!std::exchange(mAllowCreateRow, false)) return false;
  CreateRowWithNextRow1(true);
  return true;
}

bool SlidePuzzle::FillBoard() {
  const GameSave& save = GameSave::GetInstance();
  if (!save.mHandRecordingMode) {
    CheckNthRow(mIsGameRevival ? kRowFilledAfterRevival
                               : std::clamp(save.mCurrentLevel, 1, kHighestFilledRow));
    return PushRowIfDue();
  }

  const int32_t row = std::max(kFewestRecordedRows, LevelManager::SingleInstance().mRecordsNextRowsCount) - 1;
  if (!RowsUpInGroup) {
    CheckNthRow(row);
    return PushRowIfDue();
  }
  CheckNthRowAndCreate(row);
  RowsUpInGroup = false;
  RowsUpMoveTime = RowsFallMoveTime;
  return AnimationItemManager::GetAnimationInQueue();
}

void SlidePuzzle::CheckEachSecond() {
  FindDominantColorOnBoard();
  GameSave& save = GameSave::GetInstance();
  if (save.mTutorialMode && save.mCurrentScore > 0 && !AnimationItemManager::GetIsAnimationInProgress()) {
    save.mTutorialMode = false;
    TutorialManager::ShowTutorialEndWithCurtainAnimation();
  }
}

void SlidePuzzle::FindDominantColorOnBoard() {
  if (GameSave::FindBoosterItem(BoosterTypeEnum::CleanColor) == nullptr) return;
  GameSave& save = GameSave::GetInstance();
  std::array<int32_t, BrickConstants::kColorCount> cells{};
  board::Bricks(save.mBoardMatrix, mBricksToCount);
  for (const PlacedBrick& brick : mBricksToCount) {
    const BrickFeature* record = GetBrickFeature(brick.id);
    if (record != nullptr && record->mBrickType == BrickTypeEnum::Normal) {
      cells.at(record->mBrickColorId) += brick.Length();
    }
  }
  const auto colorId = static_cast<int32_t>(std::ranges::max_element(cells) - cells.begin());
  save.mCurrentDominantBrickColor = BrickConstants::BrickColorList[colorId];
  BoosterManager::ChangeBoosterBackgroundDominantColor(colorId);
}

// The game is saved once new bricks were made. A booster's show makes none, and saves the game as it ends,
// before the bricks above those it took fall and clear, and before its bricks send their goal items; so a
// board that has settled since, or goal items sent since the last save, are reasons too. They alone write
// only the game in progress.
void SlidePuzzle::SaveWhenDue(bool hasSettled) {
  GameSave& save = GameSave::GetInstance();
  if (!GameSave::SaveGameInProgressIsTriggered()) {
    const Ref<GoalManager> goals = GetGoalsBoard();
    if (hasSettled || (goals && goals->HasUnsavedProgress())) save.SaveGameProgress();
    return;
  }
  save.SaveGameProgress();
  if (std::exchange(mLastScore, save.mCurrentScore) == save.mCurrentScore) return;
  save.Flush();
  if (mPopBrickCountCtrl) mPopBrickCountCtrl->Show();
}

// The board is left while it still settles, after a move, a booster's show or being taken up unsettled. The
// model is whole between steps, and the view only shows what it has done already, so the steps that the frame
// step would still take are taken now, one after another, without waiting for their show: the bricks fall,
// the full rows clear and score with the chain's factor, and the row that the move earned rises after them,
// as it would have. Then the bricks whose removal was to be shown leave as their animation's end would have
// let them, their goal items counted without the flight, so that they are neither lost nor sent again. The
// game in progress is written as the settle left it.
void SlidePuzzle::SaveUnsettledGame() {
  if (!mIsUnsettled || GameSave::GetInstance().mTutorialMode || LevelManager::GetIsLevelOver()) return;
  GameSave& save = GameSave::GetInstance();
  SettleWithoutShowing();
  const Ref<GoalManager> goals = GetGoalsBoard();
  std::vector<int32_t> leaving;
  for (const auto& [brickId, record] : save.mCurrentLevelBrickFeatureList) {
    if (!board::Find(save.mBoardMatrix, brickId)) leaving.push_back(brickId);
  }
  for (const int32_t brickId : leaving) {
    const Ref<BrickWidget> widget = FindBrickWidget(brickId);
    const BrickFeature* record = GetBrickFeature(brickId);
    if (goals && widget && record != nullptr) {
      for (const CollectGoal goal :
           {CollectGoalHelper::AsColorBrickGoal(record->mBrickColorId), widget->MagicGoal}) {
        if (CanCountWithoutFlight(*goals, goal)) goals->IncreaseGoalCount(goal);
      }
    }
    RemoveBrickFeature(brickId);
  }
  mIsUnsettled = false;
  if (save.SaveGameProgress()) save.Flush();
}

// The frame step's changes of the board, until none is left. The animations that they queue are never played:
// the board's end empties the queue.
void SlidePuzzle::SettleWithoutShowing() {
  if (!HasPlayableLevel()) return;  // As the frame step, which makes no change then.
  const GameStamp game;
  for (int32_t step = 0; step < kMostStepsOfASettle && game; ++step) {
    if (!(FallFreeBricks() || DestroyBricks() || PushRowIfDue() || FillBoard())) return;
  }
}

}  // namespace zambro
