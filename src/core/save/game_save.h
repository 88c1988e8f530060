// The player's progress and the state of the game being played, in one object that the puzzle, the board and
// the lobby share. Nothing is saved unless somebody asks, not even at pause or quit. Main thread only.
//
// Its operations lie in core/save/ by topic, as each section below names; the three side files all pass
// through side_file.cpp.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/save/json_settings.h"
#include "core/save/user_pref.h"
#include "platform/base/math.h"
#include "puzzle/model/booster_stock.h"
#include "puzzle/model/game_in_progress.h"

namespace zambro {

class GameSave final : public UJsonBase<GameSave> {
 public:
  static constexpr std::string_view kName = "GameSave";
  // The side files, in the configuration folder.
  static constexpr std::string_view kGameInProgressFile = "GameInProgress.gd";
  static constexpr std::string_view kBoosterFile = "BoosterStatus.gd";
  static constexpr std::string_view kUserPrefFile = "UserPref.gd";

  // The progress: what Flush writes and Read reads.

  // The scripts' own save, a JSON object as text.
  std::string mSceneSave;
  int32_t mUserHighScore = 0;
  // The currency of the tribes.
  int32_t mUserBrickCount = 90;
  int32_t mPlayerRank = 1;
  // Within the current rank.
  int32_t mCurrentXP = 0;

  // The game being played.

  int32_t mCurrentScore = 0;
  // A factor of every brick's score.
  int32_t mScoreConstantOneUnit = 1;
  int32_t mBrickIdCounter = 0;
  int32_t mBrickIdCounter_LastSave = 0;
  int32_t mCurrentLevel = 1;
  int32_t mBrickCountInThisGame = 0;
  // Move hints shown.
  int32_t mNumberOfCurrentSuggestion = 0;
  BoardMatrix mBoardMatrix{};
  int32_t mRevivalsUsedInThisGame = 0;
  bool mTutorialMode = false;
  bool mHandRecordingMode = false;
  BrickMap mCurrentLevelBrickFeatureList;
  std::optional<PresentObject> mCurrentPresentObject;
  // The goal set's row id, and its progress as text.
  int32_t mCollectIdForGoal = 0;
  std::string mSavedCollectIdForGoal;
  Color mCurrentDominantBrickColor = Color::White();

  // The side files' records, as the last game start left them.

  std::optional<GameInBoosters> mCurrentGameBoosters;
  // It has passed FindFlaw, and holds no record without cells.
  std::optional<GameInProgress> mSavedGameInProgress;
  std::optional<UserPref> mCurrentUserPref;
  // The side files that the disk refused to write or to remove, with the bytes that each should hold (none
  // for one that should be gone). They are read in place of the disk's older files, so that a game start on
  // a full disk goes on from the last game and not from the last one that was saved.
  std::map<std::string, std::optional<std::string>, std::less<>> mUnwrittenSideFiles;

  // The progress file (progress_file.cpp, which also writes its two copies).

  std::string Serialize() const;
  // Keys that are missing or null leave their values alone. Throws, and changes nothing, for what is no
  // object or has a text that is no integer where one belongs.
  void DeserializeOverwrite(const Json& json);
  static void SaveOnQuit();

  // Starting a game (game_start.cpp).

  // Reads the three side files anew.
  static void OnGameStart();
  void ResetForStartGame();
  static void TestForTutorial();
  static void WriteGameStartCounter();

  // Preferences (game_start.cpp). Failures are logged.

  static std::optional<UserPref> GetUserPref();
  static void SaveUserPref(const UserPref& userPref);

  // The unfinished game (saved_game.cpp; its file's format is in side_file_format.cpp).

  // A malformed file is deleted.
  static std::optional<GameInProgress> LoadGameInProgress();
  // False once the level is over, and for a failure, which is logged.
  bool SaveGameProgress();
  // Whether bricks were made since the last save.
  static bool SaveGameInProgressIsTriggered();
  // Deletes the file, and forgets the game that was read from it.
  static void ResetGameInProgress();

  // Boosters (saved_boosters.cpp).

  // A malformed file is deleted.
  static std::optional<GameInBoosters> LoadGameBooster();
  // Throws FileError. The flag has no effect.
  static void SaveGameBoostersList(bool important = false);
  // These two take counts from the scripts' save, and throw when it is not JSON. The first throws FileError;
  // the second logs it.
  void BoosterCreateDefault();
  static void BoostersList_OnGameStart();
  // Null when the stock lacks it. The pointer holds until the next game start.
  static BoosterItem* FindBoosterItem(BoosterTypeEnum boosterType);

 private:
  // The twin copy, or else the main one (progress_file.cpp).
  void Load() override;
  void Save() override;
};

}  // namespace zambro
