/*
 * Checks how levels, row templates and recordings are read from XML, which level is chosen, and
 * what loading, levelling up, restarting and ending a game do to the board. Malformed input is
 * expected to leave a logged problem and a game that copes with it, so these tests take the
 * problems from the log right after the step that causes them.
 */
#include "puzzle/board/board_test.h"

namespace zambro::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Levels = BoardTest;

std::string Rows(const std::vector<std::string>& rows) {
  std::string xml;
  for (const std::string& row : rows) xml += "<BrickLine IndexValues='" + row + "'/>";
  return "<BrickSetup>" + xml + "</BrickSetup>";
}

TEST_F(Levels, AreChosenByNumberAndOtherwiseTheLastIs) {
  UseLevels(Level(2, 200) + Level(1, 5, "", true) + Level(1, 100) + Level(7, 700));
  LevelManager& levels = LevelManager::SingleInstance();
  // Writes the choice into the save, where GetLevelItemToLoad looks for it, so the last call also
  // decides what a later lookup returns.
  const auto targetFor = [&levels](int32_t saved, bool isTutorial = false) {
    Save().mCurrentLevel = saved;
    Save().mTutorialMode = isTutorial;
    return levels.GetLevelItemToLoad()->TargetLevelUpScore;
  };
  // Tutorial mode wins over the saved number 7.
  EXPECT_EQ(targetFor(7, true), 5);
  EXPECT_EQ(targetFor(1), 100);
  // No level has the number 0, and the first entry of the list is taken, although its number is 2.
  EXPECT_EQ(targetFor(0), 200);
  EXPECT_EQ(targetFor(5), 700);
  EXPECT_EQ(targetFor(2), 200);
  // Still level 2 from the line above. Its previous target is that of level 1, found by number,
  // since level 2 stands first in the list.
  EXPECT_EQ(levels.GetLevelItemToLoad()->PreviousLevelUpScore, 100);
}

TEST_F(Levels, ALevelUpCountsAtOnceAndLaysNoTutorialOverTheBoard) {
  UseLevels(Level(1, 8, kSparseBricks) + Level(2, 1'000'000, Rows({"1,0,1,0,1,0,1,0"}), true));
  Resume(SavedGame({"e.......", "ccccdddd", "aaaabbbb"}));
  RunFrames();

  // The first row's 8 points reach the target of level 1, so the second row already scores with
  // multiplier 2 and level 2: 8 + 32 = 40.
  EXPECT_EQ(Save().mCurrentScore, 8 * 1 * 1 + 8 * 2 * 2);
  EXPECT_THAT(Picture(), ElementsAre("e.......", "........", "........"));
  EXPECT_EQ(CountEvents("ZAMBRO_GAME_LEVEL_UP 2"), 1);
  Settle();
}

TEST_F(Levels, TemplatesRiseInOrderAndABadOneGivesARandomRow) {
  UseLevels(Level(1, 1'000'000, std::string(kSparseBricks) + Rows({"2Blowing,0,0,0,0,0,0,4Bonus", "9"})));
  EXPECT_THAT(mLog.TakeProblems(), ElementsAre(HasSubstr("\"9\" is malformed")));
  Load();
  mBoard->CreateRowWithNextRow(true);

  const std::vector<PlacedBrick> bricks = board::Bricks(Save().mBoardMatrix);
  ASSERT_THAT(bricks, ElementsAre(PlacedBrick{2, 0, 0}, PlacedBrick{5, 0, 7}));
  EXPECT_TRUE(SlidePuzzle::IsElectric(2));
  SlidePuzzle::UnPauseGame();
  Settle();
  // A filled row 1 shows that another row came up although its template, "9", was unusable.
  EXPECT_FALSE(board::IsRowEmpty(Save().mBoardMatrix, 1));
}

TEST_F(Levels, WithoutUsableBricksTheBoardStaysStopped) {
  UseLevels(
      Level(1, 100, "<BrickList><Brick BrickType='Normal' BrickLength='1' Probability='100'/></BrickList>"));
  Load();
  SlidePuzzle::UnPauseGame();
  RunFrames(60);

  // A stopped board does not count as being at rest, so Settle would wait in vain here.
  EXPECT_FALSE(IsBoardAtRest());
  EXPECT_TRUE(board::IsEmpty(Save().mBoardMatrix));
  EXPECT_THAT(mLog.TakeProblems(), ElementsAre(HasSubstr("its bricks need"), HasSubstr("stays stopped")));
}

// Twelve lines of one brick each, with 50 rows asked for, still give only the ten that fit. UpTime
// is taken over as 0.5, while the MoveTime of 0.005 is not and the fall keeps 0.3.
TEST_F(Levels, ARecordingRisesAsAGroupAndNeverBeyondTheTop) {
  std::string lines;
  for (int i = 0; i < 12; ++i) {
    lines += "<BrickLine IndexValues='2R,0,0,0,0,0,0,0' NextRows='50' MoveTime='0.005' UpTime='0.5'/>";
  }
  LevelManager::SingleInstance().ReadRecording("<Recording><BrickSetup>" + lines +
                                               "<BrickLine IndexValues='7,0'/></BrickSetup></Recording>");
  EXPECT_THAT(mLog.TakeProblems(), ElementsAre(HasSubstr("\"7,0\" is malformed")));
  Save().mHandRecordingMode = true;
  Load();
  EXPECT_EQ(SlidePuzzle::RowsUpMoveTime, 0.5f);
  EXPECT_EQ(SlidePuzzle::RowsFallMoveTime, 0.3f);

  SlidePuzzle::UnPauseGame();
  RunFrames(2);
  EXPECT_EQ(board::Bricks(Save().mBoardMatrix).size(), 10U);
  EXPECT_EQ(SlidePuzzle::GetBrickFeature(2)->mBrickColorId, 1);
  const BoardMatrix full = Save().mBoardMatrix;
  // With the board full, another row must leave the matrix as it was.
  mBoard->CreateRowWithNextRow(true);
  EXPECT_EQ(Save().mBoardMatrix, full);
}

TEST_F(Levels, ARestartResumesNothing) {
  // A saved game is waiting, which a plain load would have put on the board.
  Save().mSavedGameInProgress = SavedGame({"c.......", "a..b...."});
  RunScript("LevelManager.RestartGame()");
  RunFrames(30);
  EXPECT_TRUE(board::IsEmpty(Save().mBoardMatrix));
  EXPECT_FALSE(SlidePuzzle::GetIsGameCanRun());
}

TEST_F(Levels, TheGameOverMessageGoesByTheOldHighScore) {
  Load();
  // The limits are exclusive: 20 of 100 still falls back and 21 does not, and equalling the record
  // with 100 is not beating it.
  for (const auto& [score, message] : {std::pair{0, "FallBack"},
                                       {20, "FallBack"},
                                       {21, "HighScore20Percent"},
                                       {51, "HighScore60Percent"},
                                       {100, "HighScore90Percent"},
                                       {101, "BeatHighScore"}}) {
    // Set again for each case, because a score of 101 raises it. The event must still carry the
    // old 100 then.
    Save().mUserHighScore = 100;
    Save().mCurrentScore = score;
    mEvents.clear();
    RunScript("LevelManager.ShowGameOverFull()");
    RunUntil([this] { return mEvents.size() == 2; });
    EXPECT_THAT(
        mEvents,
        ElementsAre("ZAMBRO_SHOW_AD_INTERS",
                    ::testing::MatchesRegex(Format("ZAMBRO_GOTO_GAMEOVER GameOver{0}_[0-3] 100", message))));
    EXPECT_EQ(Save().mUserHighScore, std::max(score, 100));
  }
}

}  // namespace
}  // namespace zambro::test
