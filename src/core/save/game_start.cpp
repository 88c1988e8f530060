// The steps before a game, and the preference file that they turn on.
#include <algorithm>
#include <array>

#include "core/logging/log.h"
#include "core/save/game_save.h"
#include "core/save/side_file.h"
#include "core/save/side_file_format.h"
#include "meta/rank/player_rank.h"
#include "platform/device/clock.h"
#include "platform/device/files.h"
#include "platform/device/random.h"
#include "platform/serial/nrbf.h"
#include "platform/text/format.h"
#include "puzzle/levels/level_manager.h"

namespace zambro {
namespace {

// After this many games the tutorial is shown again.
constexpr std::array kTutorialRepeats{3, 6, 9};

struct PreferenceFile {
  std::optional<UserPref> record;
  // It could not be read, so it may well be sound.
  bool isOutOfReach = false;
  // It could be read, and is kept aside.
  bool isDamaged = false;
};

PreferenceFile ReadPreferenceFile() {
  constexpr std::string_view kFailure =
      "Error occured on userPref Deserialize. Fallback to backup file... \n {0}";
  try {
    if (const auto bytes = ReadSideFile(GameSave::kUserPrefFile)) return {.record = DecodeUserPref(*bytes)};
    FWDebugUtil::LogNote("UserPref File not found..");
  } catch (const nrbf::Error& error) {
    FWDebugUtil::LogError(kFailure, KeepDamagedSideFile(GameSave::kUserPrefFile, error));
    return {.isDamaged = true};
  } catch (const FileError& error) {
    FWDebugUtil::LogError(kFailure, error);
    return {.isOutOfReach = true};
  }
  return {};
}

UserPref NewUserPref() {
  return {.LastSaveDataGuid = rng::UniqueId(), .LastSkinName = LevelManager::ChessSkinClassic};
}

// How the record in memory came to be.
enum class Preferences {
  // Read from its file, or made for a first start.
  Known,
  // Made anew in place of a damaged file, which is kept aside.
  MadeForDamaged,
  // Made anew, in memory only, as the file could not be read and may well be sound.
  MadeForUnread,
};

Preferences LoadPreferences(GameSave& save) {
  const PreferenceFile file = ReadPreferenceFile();
  if (file.record) {
    save.mCurrentUserPref = file.record;
    LevelManager::ChessSkinClassic = file.record->LastSkinName;
  } else if (file.isDamaged) {
    save.mCurrentUserPref = NewUserPref();
    return Preferences::MadeForDamaged;
  } else if (!file.isOutOfReach) {
    save.mCurrentUserPref = NewUserPref();
    GameSave::SaveUserPref(*save.mCurrentUserPref);
  } else if (!save.mCurrentUserPref) {
    save.mCurrentUserPref = NewUserPref();
    return Preferences::MadeForUnread;
  }
  return Preferences::Known;
}

}  // namespace

std::optional<UserPref> GameSave::GetUserPref() { return ReadPreferenceFile().record; }

void GameSave::SaveUserPref(const UserPref& userPref) {
  try {
    WriteSideFile(kUserPrefFile, EncodeUserPref(userPref));
  } catch (const FileError& error) {
    if (!error.IsRepeat()) FWDebugUtil::LogError("Error in SaveUserPref ex: {0}", error);
  }
}

void GameSave::OnGameStart() {
  GameSave& save = GetInstance();
  const Preferences preferences = LoadPreferences(save);
  UserPref& userPref = *save.mCurrentUserPref;
  // Preferences that are lost, or out of reach, cost their own values and nothing more: the unfinished game,
  // whose file is sound, goes on, and one that is there to go on with was begun after the tutorial.
  const bool isGuessed = preferences != Preferences::Known;
  save.mSavedGameInProgress = userPref.TutorialIsPlayed || isGuessed ? LoadGameInProgress() : std::nullopt;
  if (isGuessed) userPref.TutorialIsPlayed = save.mSavedGameInProgress.has_value();
  if (preferences == Preferences::MadeForDamaged) SaveUserPref(userPref);
  RankGainXPCtrl::GainXP_OnGameStart();
  // Last, because it is the only step that can throw, for a scripts' save that is not JSON.
  BoostersList_OnGameStart();
}

void GameSave::ResetForStartGame() {
  mCurrentScore = 0;
  mBrickIdCounter = 0;
  mCurrentLevel = 1;
  TestForTutorial();
  mCurrentLevelBrickFeatureList.clear();
  mCurrentPresentObject.reset();
  mNumberOfCurrentSuggestion = 0;
  mRevivalsUsedInThisGame = 0;
  mBrickCountInThisGame = 0;
  mCollectIdForGoal = 0;
  mSavedCollectIdForGoal.clear();
  if (mCurrentUserPref) mCurrentUserPref->LastRewardAdWatchedTimePiggyBank = clocks::LocalNow();
  mBoardMatrix = {};
}

void GameSave::TestForTutorial() {
  GameSave& save = GetInstance();
  if (!save.mCurrentUserPref) return;
  if (!save.mCurrentUserPref->TutorialIsPlayed) {
    save.mTutorialMode = true;
  } else if (std::ranges::count(kTutorialRepeats, save.mCurrentUserPref->Counter_TotalGameStart) > 0) {
    save.mTutorialMode = !save.mSavedGameInProgress && !save.mHandRecordingMode;
  }
}

void GameSave::WriteGameStartCounter() {
  std::optional<UserPref>& userPref = GetInstance().mCurrentUserPref;
  if (!userPref) return;
  userPref->Counter_TotalGameStart = WrappingAdd(userPref->Counter_TotalGameStart, 1);
  SaveUserPref(*userPref);
}

}  // namespace zambro
