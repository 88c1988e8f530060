// The file of the unfinished game.
#include "core/logging/log.h"
#include "core/save/game_save.h"
#include "core/save/side_file.h"
#include "core/save/side_file_format.h"
#include "platform/device/files.h"
#include "platform/serial/nrbf.h"
#include "puzzle/board/slide_puzzle.h"
#include "puzzle/goals/goal_manager.h"
#include "puzzle/levels/level_manager.h"

namespace zambro {
namespace {

constexpr std::string_view kReadFailure = " Excepion in reading gamedata:    {0}";

// Gathers the running game's fields into the record that is stored. The bricks are turned into
// their storable form on the way.
GameInProgress Snapshot(const GameSave& save) {
  return {.CurrentLevelNo = save.mCurrentLevel,
          .CurrentScore = save.mCurrentScore,
          .BrickCountInThisGame = save.mBrickCountInThisGame,
          .BrickIdCounter = save.mBrickIdCounter,
          .BoardMatrix = save.mBoardMatrix,
          .CurrentLevelBrickFeatureList =
              BrickFeatureHelper::SerializeBrickFeature(save.mCurrentLevelBrickFeatureList),
          .RevivalsUsedInThisGame = save.mRevivalsUsedInThisGame,
          .NumberOfCurrentSuggestion = save.mNumberOfCurrentSuggestion,
          .CollectIdForGoal = save.mCollectIdForGoal,
          .NumberOfCollectIdForGoal = save.mSavedCollectIdForGoal,
          .PresentIdObject = save.mCurrentPresentObject};
}

}  // namespace

std::optional<GameInProgress> GameSave::LoadGameInProgress() {
  try {
    if (const auto bytes = ReadSideFile(kGameInProgressFile)) return DecodeGameInProgress(*bytes);
  } catch (const FileError& error) {
    // The file may still be sound, so it stays where it is.
    FWDebugUtil::LogError(kReadFailure, error);
  } catch (const nrbf::Error& error) {
    // Content that cannot be decoded is moved aside, out of reach of the next save, and the caller
    // gets nothing, as if there were no file.
    FWDebugUtil::LogError(kReadFailure, KeepDamagedSideFile(kGameInProgressFile, error));
  }
  return std::nullopt;
}

bool GameSave::SaveGameProgress() {
  // A level that is over is not saved, and an earlier file is left as it is.
  if (LevelManager::GetIsLevelOver()) return false;
  // Runs before Snapshot reads the goal fields, so that what it changes in them still reaches the
  // file.
  if (const Ref<GoalManager> goals = SlidePuzzle::GetGoalsBoard()) goals->SavedForCollectGoal();
  // Set before the write and kept even when that fails, so SaveGameInProgressIsTriggered stays
  // false until the counter moves again. After a save at 41, a counter of 42 triggers the next
  // one.
  mBrickIdCounter_LastSave = mBrickIdCounter;
  try {
    WriteSideFile(kGameInProgressFile, EncodeGameInProgress(Snapshot(*this)));
    return true;
  } catch (const FileError& error) {
    // WriteSideFile has kept the bytes in memory by now, so LoadGameInProgress still finds this
    // game while the process lasts.
    if (!error.IsRepeat()) FWDebugUtil::LogError(error.what());
    return false;
  }
}

bool GameSave::SaveGameInProgressIsTriggered() {
  const GameSave& save = GetInstance();
  return save.mBrickIdCounter != save.mBrickIdCounter_LastSave;
}

void GameSave::ResetGameInProgress() {
  GetInstance().mSavedGameInProgress.reset();
  DeleteSideFile(kGameInProgressFile);
}

}  // namespace zambro
