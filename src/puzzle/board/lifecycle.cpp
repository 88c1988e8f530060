// Starting, resuming and pausing a game, and moving on to the next level.
#include <utility>

#include "board_view/effects/trail_particle_player.h"
#include "board_view/hud/banners.h"
#include "board_view/hud/board_header.h"
#include "board_view/hud/brick_count_pop.h"
#include "board_view/queue/animation_queue.h"
#include "board_view/scenery/mage.h"
#include "board_view/scenery/stage_scenery.h"
#include "core/logging/log.h"
#include "core/save/game_save.h"
#include "meta/rank/player_rank.h"
#include "meta/tribes/tribe_helper.h"
#include "platform/widgets/label.h"
#include "puzzle/board/board_notes.h"
#include "puzzle/board/game_stamp.h"
#include "puzzle/board/slide_puzzle.h"
#include "puzzle/boosters/booster_manager.h"
#include "puzzle/goals/collect_goal_helper.h"
#include "puzzle/goals/goal_manager.h"
#include "puzzle/hints/move_suggester.h"
#include "puzzle/levels/level_manager.h"
#include "puzzle/tutorial/tutorial_manager.h"
#include "tables/localization/localization.h"
#include "ui/frames/frame_registry.h"

namespace zambro {
namespace {

constexpr float kLevelDataDelay = 0.1f;
constexpr int32_t kSceneryCount = 4;
constexpr float kLevelUpEmotionSeconds = 2.f;

bool WillResume(const GameSave& save) { return !save.mTutorialMode && save.mSavedGameInProgress.has_value(); }

// The level and score that the game being loaded starts at: the saved game's, when it is to be resumed.
std::pair<int32_t, int32_t> StartingLevelAndScore() {
  const GameSave& save = GameSave::GetInstance();
  if (WillResume(save))
    return {save.mSavedGameInProgress->CurrentLevelNo, save.mSavedGameInProgress->CurrentScore};
  return {save.mCurrentLevel, 0};
}

}  // namespace

void SlidePuzzle::CancelEverything() {
  GameStamp::EndGame();
  AnimationItemManager::Reset();
  RFX4_TrailParticlePlayer::HandBackAllWaiting();  // the game's sparkles, smoke and lightning
}

void SlidePuzzle::ResetBoard() {
  CancelEverything();
  ResetChain();
  mCurrentGameExtraRevivalPresented = false;
  mIsGameRevival = false;
  HandBackTagged(kBrickTag);
  TutorialManager::DestroyTutorialAnimation();
  HandBackEffects();  // A game started again from Pause can have the goals' last items still in the air.
  TribeCtrlHelper::EffectCacheByNode(RisingPointCtrl);  // the last game's floating points
  if (mRisingMultiplierCtrl) mRisingMultiplierCtrl->EndBanners();
  ResetPresentAdBlockUi();  // Its countdown would forfeit the next game's present.
  // Their routines have just been ended, and will not hide them.
  for (const Ref<SceneObject>& note : {TextGameStartFirst, TextGameOverNote}) {
    if (note) note->SetActive(false);
  }
}

void SlidePuzzle::ResetChain() {
  mCurrentBonusMultiplier = 0;
  mAllowCreateRow = false;
  mIsUnsettled = false;
  mIsGameIdle = false;
  mFrozenBlockIdQueue.clear();
}

void SlidePuzzle::LoadLevel() {
  SetRunning(false);
  ResetChain();
  mLastScore = 0;
  mResumingSavedGame = false;
  mCheckDominantColor = EveryTrigger(kSlowCheckSeconds);
  mCheckDominantColor.SetIsTriggered(true);
  mBoardCssIndex = 1;
  RowsUpMoveTime = RowsFallMoveTime = kDefaultMoveSeconds;
  RowsUpInGroup = false;
  RankGainXPCtrl::mGainXPIncreament = 0;
  PrepareCompanions();

  const GameStamp stamp(Owner());
  stamp.After(kLevelDataDelay, [this, stamp] {
    LoadLevelDataStep();
    // A fresh game waits for the start text.
    if (stamp && (GameSave::GetInstance().mTutorialMode || mResumingSavedGame)) SetRunning(true);
  });
}

void SlidePuzzle::PrepareCompanions() {
  if (mBoardCssColor) mBoardCssColor->UpdateCss(mBoardCssIndex);
  BoosterManager::Prepare();
  if (mMoveSuggesterCtrl) mMoveSuggesterCtrl->Prepare();
  if (mPopBrickCountCtrl) mPopBrickCountCtrl->WriteLastBrickCount(GameSave::GetInstance().mUserBrickCount);
  if (mSabraEmotionCtrl) mSabraEmotionCtrl->Prepare();
  if (mBestTitleText) mBestTitleText->SetText(MBLocalization::Text("text_app.GameUI-BestScore"));
  // The level data comes a moment later; until then the header would show the game before, or the level of
  // the record when the board was made.
  if (mLevelScoreCtrl) {
    const auto [level, score] = StartingLevelAndScore();
    mLevelScoreCtrl->PrepareAt(level, score);
  }
  if (mGoalsBoard) {
    mGoalsBoard->DisableGoalUis();
    CollectGoalHelper::ClearCollectGoalsList();
  }
}

void SlidePuzzle::LoadLevelDataStep() {
  const GameSave& save = GameSave::GetInstance();
  if (WillResume(save)) ResumeSavedGame();
  if (mGoalsBoard) mGoalsBoard->TestForGoalUisList();

  LevelManager& levels = LevelManager::SingleInstance();
  if (LevelItem* level = levels.GetLevelItemToLoad()) levels.LoadLevelData(*level);
  if (!HasPlayableLevel())
    FWDebugUtil::LogWarning("The board stays stopped: it has no level with bricks to play.");
  if (mLevelScoreCtrl) {
    if (mResumingSavedGame) {
      // Prepared at the score it was left at, it has nothing to count up.
      mLevelScoreCtrl->PrepareAt(save.mCurrentLevel, save.mCurrentScore);
      mLevelScoreCtrl->WriteCurrentScoreToGUI();
    } else {
      mLevelScoreCtrl->Prepare();
      mLevelScoreCtrl->LevelUpProgress();
    }
  }
  CreateNextVirtualRow();
  CheckNthRow(1);
  AnnounceLevel();
}

void SlidePuzzle::ResumeSavedGame() {
  std::optional<GameInProgress>& saved = GameSave::GetInstance().mSavedGameInProgress;
  mResumingSavedGame = true;
  mIsUnsettled = true;  // It may have been left while it settled.
  if (mGoalsBoard)
    mGoalsBoard->LoadSavedGoalUisList(saved->CollectIdForGoal, saved->NumberOfCollectIdForGoal);
  LevelManager::LoadSavedGame();
  // The progress holds that score already, and the bricks counter waits for what a move earns.
  mLastScore = GameSave::GetInstance().mCurrentScore;
  CreateRowsForSavedGame();
  saved.reset();  // The file stays.
}

void SlidePuzzle::AnnounceLevel() const {
  const GameSave& save = GameSave::GetInstance();
  if (save.mHandRecordingMode) {
    M5UI2DParent::CallOnEvent("ZAMBRO_PUZZLE_READY");
  } else if (save.mTutorialMode) {
    const int32_t starts = save.mCurrentUserPref ? save.mCurrentUserPref->Counter_TotalGameStart : 0;
    M5UI2DParent::CallOnEvent("ZAMBRO_START_TUTORIAL", {starts});
  } else {
    M5UI2DParent::CallOnEvent("ZAMBRO_PUZZLE_READY", {mResumingSavedGame});
  }
}

void SlidePuzzle::ShowGameStartFirstText() {
  GameStamp(Owner()).Run(board_notes::ShowStart(TextGameStartFirst), 0.f, UnPauseGame);
}

void SlidePuzzle::PauseGame() {
  if (mainInstance) mainInstance->SetRunning(false);
}

void SlidePuzzle::UnPauseGame() {
  if (mainInstance && !LevelManager::GetIsLevelOver()) mainInstance->SetRunning(true);
}

void SlidePuzzle::WriteLevelUpToGUI() {
  if (!mainInstance) return;
  SlidePuzzle& self = *mainInstance;
  const int32_t level = GameSave::GetInstance().mCurrentLevel;
  if (self.mRisingMultiplierCtrl) self.mRisingMultiplierCtrl->PopLevelUpAnimation(level);
  if (self.mLevelScoreCtrl) self.mLevelScoreCtrl->WriteLevelUpToGUI();
  self.mBoardCssIndex = self.mBoardCssIndex % kSceneryCount + 1;
  if (self.mBoardCssColor) self.mBoardCssColor->UpdateCss(self.mBoardCssIndex);
  self.PlayEmotion("win", kLevelUpEmotionSeconds);
  M5UI2DParent::CallOnEvent("ZAMBRO_GAME_LEVEL_UP", {level});
}

}  // namespace zambro
