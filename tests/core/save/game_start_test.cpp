/*
 * Plays launches, game starts and saves against real files in a test folder and compares what the
 * game holds in memory with what a relaunch reads back. The preferences, the unfinished game and
 * the boosters each have a file of their own, while the scripts' progress lies in two further
 * copies and can also supply booster counts. Most tests store records, relaunch, act and relaunch
 * again, since only the second launch shows what reached the disk. Others inject file faults, to
 * check that a failure in one file neither spreads to the others nor replaces newer state in
 * memory.
 */
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <system_error>
#include <vector>

#include <gmock/gmock.h>

#include "core/save/save_test.h"
#include "core/save/side_file_format.h"
#include "puzzle/levels/level_manager.h"
#include "support/file_fault.h"
#include "support/sample_game.h"

namespace zambro::test {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::StartsWith;

constexpr std::string_view kGameFile = GameSave::kGameInProgressFile;
constexpr std::string_view kBoosterFile = GameSave::kBoosterFile;
constexpr std::string_view kPrefFile = GameSave::kUserPrefFile;
constexpr std::string_view kProgressFile = "GameSave.db";
constexpr std::string_view kProgressTwin = "GameSaveTmp.db";

class GameStartTest : public SaveTest {
 protected:
  // A player with the tutorial behind them, an unfinished game and 7, 8 and 9 boosters.
  void StoreVeteran() {
    using enum BoosterTypeEnum;
    Store(kPrefFile, EncodeUserPref({.TutorialIsPlayed = true}));
    Store(kGameFile, EncodeGameInProgress(SampleGame()));
    Store(kBoosterFile, EncodeBoosters({{{BlowingBrick, 0, 7}, {CleanColor, 0, 8}, {WrenchBoard, 0, 9}}}));
  }

  // Lists the counts in stored order, which is BlowingBrick, CleanColor, WrenchBoard. An absent
  // stock makes value() throw, so it fails the test instead of passing for an empty list.
  static std::vector<int32_t> Counts(const std::optional<GameInBoosters>& stock) {
    std::vector<int32_t> counts;
    for (const BoosterItem& item : stock.value().BoosterList) counts.push_back(item.Count);
    return counts;
  }
};

TEST_F(GameStartTest, TheFirstLaunchMakesAndStoresPreferencesAndBoosters) {
  EXPECT_FALSE(Eval<bool>("LocalSave.GetIsTutorial()"));
  Relaunch();
  const UserPref first = mSave.mCurrentUserPref.value();
  EXPECT_THAT(first.LastSaveDataGuid, MatchesRegex("[0-9a-f]{32}"));
  // A new player's last chest ad is dated two hours back, not at the moment of launch.
  EXPECT_EQ((clocks::LocalNow() - first.LastShopChestAdWatchedTime).TotalHours(), 2);
  EXPECT_EQ(GameSave::GetUserPref(), first);
  EXPECT_THAT(Counts(GameSave::LoadGameBooster()), ElementsAre(2, 1, 1));
}

TEST_F(GameStartTest, PreferencesAndBoostersOutliveAProcessThatEndsWithoutWarning) {
  // _Exit runs no destructors and no exit handlers, so whatever the next launch finds must have
  // been written by the calls themselves and not by some cleanup at the end.
  const auto playAndDie = [this] {
    Relaunch();
    GameSave::WriteGameStartCounter();
    GameSave::FindBoosterItem(BoosterTypeEnum::WrenchBoard)->Count = 5;
    GameSave::SaveGameBoostersList();
    std::_Exit(EXIT_SUCCESS);
  };
  // The lambda runs in a child process. Its changes to memory never reach this one, so the
  // Relaunch below can learn of them only from the files.
  EXPECT_EXIT(playAndDie(), ::testing::ExitedWithCode(EXIT_SUCCESS), "");
  Relaunch();
  EXPECT_EQ(mSave.mCurrentUserPref->Counter_TotalGameStart, 1);
  EXPECT_THAT(Counts(mSave.mCurrentGameBoosters), ElementsAre(2, 1, 5));
}

TEST_F(GameStartTest, ANewStockTakesOneScriptCountAndAStoredOneAll) {
  // The stock file exists but lists no boosters, so the launch has to fill it from the defaults 2,
  // 1, 1 and the scripts' save.
  Store(kBoosterFile, EncodeBoosters({}));
  Store("GameSave.db", R"({"LevelSave":"{\"WrenchBoardItem\":30,\"CleanColorItem\":\"20\"}"})");
  Relaunch();
  // At launch only CleanColor takes its script count, given as the string "20" and read as a
  // number. WrenchBoard stays at the default 1 until the sync below brings in its 30.
  EXPECT_THAT(Counts(GameSave::LoadGameBooster()), ElementsAre(2, 20, 1));
  Run("LocalSave.ClickToSyncGameData()");
  EXPECT_THAT(Counts(GameSave::LoadGameBooster()), ElementsAre(2, 20, 30));

  // A stock in place of a damaged file, or one out of reach, takes all that the scripts' save still holds.
  Store(kBoosterFile, "junk");
  Relaunch();
  EXPECT_THAT(Counts(GameSave::LoadGameBooster()), ElementsAre(2, 20, 30));
  EXPECT_THAT(mLog.TakeErrors(), ElementsAre(HasSubstr(PathOf(kBoosterFile) + "\" is damaged")));
  const FileFault fault(files::Operation::Open, std::string(kBoosterFile));
  Relaunch();
  // The stock is checked in memory here, because its file cannot be opened while the fault lasts.
  EXPECT_THAT(Counts(mSave.mCurrentGameBoosters), ElementsAre(2, 20, 30));
}

TEST_F(GameStartTest, AScriptSaveThatIsNotJsonIsLoggedAtLaunchAndRaisedInScripts) {
  Store("GameSave.db", R"({"LevelSave":"gold=5"})");
  Relaunch();
  EXPECT_THAT(Counts(mSave.mCurrentGameBoosters), ElementsAre(2, 1, 1));
  StoreVeteran();
  Relaunch();
  EXPECT_THAT(Counts(mSave.mCurrentGameBoosters), ElementsAre(7, 8, 9));
  // One line comes from each of the two launches. The unreadable script save costs neither the
  // default stock nor the veteran's stored one.
  EXPECT_THAT(mLog.TakeErrors(),
              ElementsAre(StartsWith("GameSave error : "), StartsWith("GameSave error : ")));

  EXPECT_THAT(ErrorOf("LocalSave.ClickToSyncGameData()"), HasSubstr("[SafeCall]"));
  // BlowingItem is valid, but the bad CleanColorItem rejects the whole call: BlowingBrick stays at
  // 7 instead of dropping to 1.
  EXPECT_THAT(ErrorOf(R"(LocalSave.ClickToGameStart('{"BlowingItem":1,"CleanColorItem":"x"}'))"),
              HasSubstr("CleanColorItem"));
  EXPECT_THAT(Counts(mSave.mCurrentGameBoosters), ElementsAre(7, 8, 9));
}

TEST_F(GameStartTest, TheRunningGameIsSavedResumedOnlyAfterTheTutorialAndCleared) {
  Relaunch();
  const GameInProgress game = SampleGame();
  // Every part of the sample is copied into the running state, so that the game read back can be
  // compared with it as a whole. The brick features are turned into objects here and have to
  // serialize to the same text again.
  mSave.mCurrentLevel = game.CurrentLevelNo;
  mSave.mCurrentScore = game.CurrentScore;
  mSave.mBrickCountInThisGame = game.BrickCountInThisGame;
  mSave.mBrickIdCounter = game.BrickIdCounter;
  mSave.mBoardMatrix = game.BoardMatrix;
  mSave.mCurrentLevelBrickFeatureList =
      BrickFeatureHelper::DeSerializeBrickFeature(game.CurrentLevelBrickFeatureList);
  mSave.mRevivalsUsedInThisGame = game.RevivalsUsedInThisGame;
  mSave.mNumberOfCurrentSuggestion = game.NumberOfCurrentSuggestion;
  mSave.mCollectIdForGoal = game.CollectIdForGoal;
  mSave.mSavedCollectIdForGoal = game.NumberOfCollectIdForGoal;
  mSave.mCurrentPresentObject = game.PresentIdObject;
  // A save stays due until SaveGameProgress has succeeded, which clears the request.
  EXPECT_TRUE(GameSave::SaveGameInProgressIsTriggered());
  EXPECT_TRUE(mSave.SaveGameProgress());
  EXPECT_FALSE(GameSave::SaveGameInProgressIsTriggered());

  // The record is on disk already, but the tutorial has not been played, so it is not offered. The
  // next start finds the same file and resumes it once the preferences say otherwise.
  GameSave::OnGameStart();
  EXPECT_FALSE(Eval<bool>("LocalSave.TestGameInProgress()"));
  GameSave::SaveUserPref({.TutorialIsPlayed = true});
  GameSave::OnGameStart();
  EXPECT_EQ(mSave.mSavedGameInProgress, game);

  Run("assert(LocalSave.TestGameInProgress()) LocalSave.ClearGameInProgress()");
  EXPECT_FALSE(mSave.mSavedGameInProgress);
  EXPECT_FALSE(files::Exists(PathOf(kGameFile)));

  mSave.ResetForStartGame();
  mSave.SaveGameProgress();
  // After the reset the saved record has default values throughout, except that levels count from
  // 1.
  EXPECT_EQ(GameSave::LoadGameInProgress(), GameInProgress{.CurrentLevelNo = 1});
}

TEST_F(GameStartTest, TheTutorialReturnsAfterThreeSixAndNineGames) {
  // Here before is the tutorial mode set ahead of the reset and after the one expected from it. An
  // unplayed tutorial turns it on whatever else holds. Once played, 3, 6 or 9 games turn it on
  // unless there is a saved game or a recording, which turn it off. Other counts leave it alone:
  // with 4 games true stays true, and with 12 false stays false.
  struct Case {
    bool played;
    int32_t games;
    bool hasSavedGame, isRecording, before, after;
  };
  for (const Case& c :
       {Case{false, 4, true, true, false, true}, Case{true, 3, false, false, false, true},
        Case{true, 6, true, false, true, false}, Case{true, 9, false, true, true, false},
        Case{true, 4, false, false, true, true}, Case{true, 12, false, false, false, false}}) {
    // Each row starts from forgotten state, or the saved game of one row would suppress the
    // tutorial in the next.
    Forget();
    mSave.mCurrentUserPref = UserPref{.TutorialIsPlayed = c.played, .Counter_TotalGameStart = c.games};
    if (c.hasSavedGame) mSave.mSavedGameInProgress.emplace();
    mSave.mHandRecordingMode = c.isRecording;
    mSave.mTutorialMode = c.before;
    mSave.ResetForStartGame();
    EXPECT_EQ(mSave.mTutorialMode, c.after) << c.games;
    // The exact comparison needs the clock to give the same time here as it did inside the reset.
    EXPECT_EQ(mSave.mCurrentUserPref->LastRewardAdWatchedTimePiggyBank, clocks::LocalNow());
  }
  Forget();
  mSave.ResetForStartGame();
  // With no preferences loaded, the reset has to manage without them and must not make up new
  // ones.
  EXPECT_FALSE(mSave.mCurrentUserPref);
}

TEST_F(GameStartTest, TheSkinIsRestoredAndALostGameIsNotSaved) {
  Store(kPrefFile, EncodeUserPref({.LastSkinName = "HordeSkin"}));
  Relaunch();
  EXPECT_FALSE(LevelManager::GetIsClassic());

  // The flag is an optional. Holding false, it makes SaveGameProgress refuse and write no file. It
  // is emptied at the end because the single LevelManager is shared with whatever runs next.
  LevelManager::SingleInstance().mIsLevelOver = false;
  EXPECT_FALSE(mSave.SaveGameProgress());
  EXPECT_FALSE(files::Exists(PathOf(kGameFile)));
  LevelManager::SingleInstance().mIsLevelOver.reset();
}

// A damaged file is logged by its name and kept aside, and costs only its own data: without its preferences,
// the player still goes on with the unfinished game.
TEST_F(GameStartTest, ADamagedFileIsKeptAsideAndCostsOnlyItsOwnData) {
  StoreVeteran();
  Store(kGameFile, "junk");
  Store(kBoosterFile, "junk");
  Relaunch();
  // The order matters to ElementsAre: the unfinished game is read, and complained about, before
  // the boosters.
  EXPECT_THAT(mLog.TakeErrors(), ElementsAre(AllOf(StartsWith(" Excepion in reading gamedata:    "),
                                                   HasSubstr(PathOf(kGameFile) + "\" is damaged")),
                                             AllOf(StartsWith("GameSave error : "),
                                                   HasSubstr(PathOf(kBoosterFile) + "\" is damaged"))));
  EXPECT_FALSE(files::Exists(PathOf(kGameFile)));
  EXPECT_FALSE(mSave.mSavedGameInProgress);
  EXPECT_THAT(Counts(GameSave::LoadGameBooster()), ElementsAre(2, 1, 1));
  EXPECT_EQ(KeptAside(), 2);

  StoreVeteran();
  Store(kPrefFile, "junk");
  Relaunch();
  EXPECT_THAT(mLog.TakeErrors(), ElementsAre(AllOf(StartsWith("Error occured on userPref Deserialize."),
                                                   HasSubstr(PathOf(kPrefFile) + "\" is damaged"))));
  EXPECT_EQ(mSave.mSavedGameInProgress, SampleGame());
  // The new preferences count the tutorial as played because an unfinished game exists. Left at
  // false, they would keep that game from being resumed.
  EXPECT_TRUE(mSave.mCurrentUserPref->TutorialIsPlayed);
  EXPECT_THAT(Counts(mSave.mCurrentGameBoosters), ElementsAre(7, 8, 9));
  EXPECT_EQ(GameSave::GetUserPref(), mSave.mCurrentUserPref.value());
  // The two files set aside above are still there, and the preferences make three.
  EXPECT_EQ(KeptAside(), 3);

  // With no game to go on with, the new preferences start from the tutorial.
  Store(kPrefFile, "junk");
  files::Remove(PathOf(kGameFile));
  Relaunch();
  EXPECT_THAT(mLog.TakeErrors(), ElementsAre(HasSubstr(PathOf(kPrefFile) + "\" is damaged")));
  EXPECT_FALSE(mSave.mCurrentUserPref->TutorialIsPlayed);
}

TEST_F(GameStartTest, AFileThatCannotBeOpenedIsKept) {
  StoreVeteran();
  for (const std::string_view name : {kPrefFile, kGameFile, kBoosterFile}) {
    // The bytes are taken before the fault and compared after its scope has closed, since the
    // fault would block this read as well. A launch that wrote defaults over the unreachable file
    // would show up as a difference.
    const std::string before = files::Read(PathOf(name));
    {
      const FileFault fault(files::Operation::Open, std::string(name));
      Relaunch();
      EXPECT_TRUE(fault.Reached() && mSave.mCurrentUserPref && mSave.mCurrentGameBoosters) << name;
      // Out of reach, the preferences cost no more than when damaged.
      if (name != kGameFile) {
        EXPECT_EQ(mSave.mSavedGameInProgress, SampleGame()) << name;
      }
    }
    EXPECT_EQ(files::Read(PathOf(name)), before) << name;
  }
  EXPECT_EQ(mLog.TakeErrors().size(), 2u);

  Relaunch();
  // This time the launch has succeeded and the side files drop out of reach only at the next game
  // start, which must keep what is in memory instead of falling back to defaults.
  const FileFault fault(files::Operation::Open, ".gd");
  GameSave::OnGameStart();
  EXPECT_TRUE(mSave.mCurrentUserPref->TutorialIsPlayed);
  EXPECT_THAT(Counts(mSave.mCurrentGameBoosters), ElementsAre(7, 8, 9));
  mLog.TakeErrors();
}

TEST_F(GameStartTest, AFailedWriteIsReportedAndLeavesTheOldRecordOrTheNew) {
  // Turns the exception into a result, so that the three kinds of save can be judged together
  // below.
  const auto saveBoosters = [] {
    try {
      GameSave::SaveGameBoostersList();
      return true;
    } catch (const FileError&) {
      return false;
    }
  };
  bool reached = true;
  // Each round lets one more file operation through before everything fails: round 1 fails from
  // the first operation, round 2 from the second. The loop ends with the first round whose saves
  // finish before the fault is reached, and that round has to succeed completely.
  for (int failing = 1; reached; ++failing) {
    StoreVeteran();
    Relaunch();
    // Lines from the launch are dropped here, so that the notes checked below belong to the saves
    // alone.
    mLog.Take();
    GameSave::FindBoosterItem(BoosterTypeEnum::BlowingBrick)->Count = 0;
    bool allSaved = false;
    {
      const FileFault fault(failing, FileFault::Extent::Onwards);
      GameSave::WriteGameStartCounter();
      // WriteGameStartCounter returns nothing, so its failure can be seen only in the log. The
      // operators stop at the first false, so the boosters are not saved after a failed game save.
      allSaved = mSave.SaveGameProgress() && saveBoosters() && mLog.TakeNotes().empty();
      reached = fault.Reached();
    }
    // A copy is needed because the relaunch replaces the contents of mSave.
    const GameSave wanted = mSave;
    Relaunch();
    EXPECT_TRUE(mSave.mCurrentUserPref->TutorialIsPlayed && mSave.mSavedGameInProgress) << failing;
    // Only the first count was changed, so the last is 9 in the old record and in the new one. Any
    // other value means a torn file or a fallback to defaults.
    EXPECT_EQ(Counts(mSave.mCurrentGameBoosters).back(), 9) << failing;
    EXPECT_TRUE(allSaved || reached);
    // After a failure either record may be on disk, so the exact comparison is made only when
    // everything was saved.
    if (!allSaved) continue;
    EXPECT_EQ(mSave.mCurrentUserPref, wanted.mCurrentUserPref);
    EXPECT_EQ(mSave.mCurrentGameBoosters, wanted.mCurrentGameBoosters);
    EXPECT_EQ(mSave.mSavedGameInProgress->CurrentScore, 0);
  }
}

// A full disk, a read-only one and a folder that is not the game's refuse every save until they are mended.
// The game starts all the same, and goes on counting its games; each file's failure is logged once, and what
// was stored stays as it was.
TEST_F(GameStartTest, ADiskThatRefusesWritesIsLoggedOnceAFileAndChangesNothing) {
  // A missing file is recorded as an empty optional, so a file that newly appears counts as a
  // change just like altered bytes.
  const auto stored = [] {
    std::vector<std::optional<std::string>> files;
    for (const std::string_view name : {kPrefFile, kGameFile, kBoosterFile, kProgressFile, kProgressTwin})
      files.push_back(files::ReadIfExists(PathOf(name)));
    return files;
  };
  struct Case {
    files::Operation failing;
    std::errc reason;
  };
  for (const Case c : {Case{files::Operation::Write, std::errc::no_space_on_device},
                       Case{files::Operation::OpenToWrite, std::errc::read_only_file_system},
                       Case{files::Operation::OpenToWrite, std::errc::permission_denied}}) {
    const std::string reason = std::make_error_code(c.reason).message();
    StoreVeteran();
    // Scripts that hold a booster count make every game start write the stock.
    Store(kProgressFile, R"({"LevelSave":"{\"WrenchBoardItem\":30}"})");
    Relaunch();
    mLog.Take();
    const auto before = stored();
    {
      const FileFault fault(c.failing, "", c.reason);
      // Three rounds repeat every failure, while the log below may hold only four lines, one for
      // each file named there.
      for (int game = 0; game < 3; ++game) {
        GameSave::OnGameStart();
        GameSave::WriteGameStartCounter();
        EXPECT_FALSE(mSave.SaveGameProgress()) << reason;
        mSave.Flush();
      }
      EXPECT_EQ(mSave.mCurrentUserPref->Counter_TotalGameStart, 3) << reason;
      // The 30 comes from the scripts' save and replaces the stored 9 in memory, although the
      // stock cannot be written.
      EXPECT_THAT(Counts(mSave.mCurrentGameBoosters), ElementsAre(7, 8, 30)) << reason;
    }
    const std::vector<LogLine> lines = mLog.Take();
    EXPECT_EQ(lines.size(), 4u) << reason;
    struct Told {
      std::string_view name;
      std::string opening;
    };
    for (const auto& [name, opening] :
         {Told{kPrefFile, "Error in SaveUserPref ex: "},
          Told{kGameFile, "\"" + PathOf(kGameFile) + "\" was not written"},
          Told{kBoosterFile, "GameSave error : "}, Told{kProgressFile, "GameSave error : "}}) {
      // The progress file's name is not part of its twin's, so a line that names only the twin is
      // not counted for it.
      const auto tellsOf = [name](const LogLine& line) { return line.text.find(name) != std::string::npos; };
      EXPECT_EQ(std::ranges::count_if(lines, tellsOf), 1) << name << ": " << reason;
      const auto told = std::ranges::find_if(lines, tellsOf);
      if (told != lines.end()) {
        EXPECT_THAT(told->text, StartsWith(opening)) << reason;
      }
    }
    EXPECT_THAT(lines, Each(Field(&LogLine::text, HasSubstr(reason))));
    EXPECT_EQ(stored(), before) << reason;

    // The counter went on to 3 in memory during the failures, so this first successful write
    // stores 4 and no game is lost.
    GameSave::WriteGameStartCounter();
    EXPECT_TRUE(mSave.SaveGameProgress());
    mSave.Flush();
    Relaunch();
    EXPECT_EQ(mSave.mCurrentUserPref->Counter_TotalGameStart, 4) << reason;
    EXPECT_THAT(Counts(GameSave::LoadGameBooster()), ElementsAre(7, 8, 30)) << reason;
    EXPECT_TRUE(files::Exists(PathOf(kProgressTwin))) << reason;
    EXPECT_THAT(mLog.TakeProblems(), ElementsAre());
    // Removing the twin lets the next round prove that its own flush wrote one.
    files::Remove(PathOf(kProgressTwin));
  }
}

// The disk keeps older side files when it refuses writes, and a game start must not go back to them: the
// board would be as it was before the last moves, and a game that is over would come back.
TEST_F(GameStartTest, AGameStartOnADiskThatRefusesWritesGoesOnFromTheLastGame) {
  StoreVeteran();
  Relaunch();
  {
    const FileFault full(files::Operation::Write, "", std::errc::no_space_on_device);
    // From here memory is newer than the disk, which still holds the sample game's score.
    mSave.mCurrentScore = 77;
    EXPECT_FALSE(mSave.SaveGameProgress());
    GameSave::OnGameStart();
    ASSERT_TRUE(mSave.mSavedGameInProgress);
    EXPECT_EQ(mSave.mSavedGameInProgress->CurrentScore, 77);
  }
  {
    // The record cannot be deleted, so the file of the finished game stays. The next start has to
    // remember that the game was cleared instead of finding it again.
    const FileFault readOnly(files::Operation::Remove, "", std::errc::read_only_file_system);
    GameSave::ResetGameInProgress();
    GameSave::OnGameStart();
    EXPECT_FALSE(mSave.mSavedGameInProgress);
  }
  EXPECT_THAT(mLog.TakeErrors(),
              ElementsAre(HasSubstr("No space left on device"), HasSubstr("Read-only file system")));
  Relaunch();
  // A relaunch loses what was only in memory. Neither the score of 77 nor the removal reached the
  // disk, so the stored sample game returns.
  EXPECT_EQ(mSave.mSavedGameInProgress, SampleGame());
}

}  // namespace
}  // namespace zambro::test
