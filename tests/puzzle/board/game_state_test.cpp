/*
 * Checks what the game keeps besides the positions of bricks: the stock, the dominant colour, the
 * present and the skin. It also checks that scripts stay harmless once the board is destroyed.
 */
#include "puzzle/board/board_test.h"

namespace zambro::test {
namespace {

using GameState = BoardTest;

// Uses at rather than an index, so that asking for an empty cell cannot add a record.
BrickFeatureSerializable& RecordAt(GameInProgress& game, int32_t row, int32_t column) {
  return game.CurrentLevelBrickFeatureList.at(game.BoardMatrix[row][column]);
}

TEST_F(GameState, TheStockIsSavedAfterAScoreWithoutTheBrickCountPop) {
  const int32_t stock = Save().mUserBrickCount;
  Resume(SavedGame({"c.......", "aaaabbbb"}));
  Settle();
  // Spoils the value in memory, so that only a saved one can bring back the two bricks of the
  // cleared row.
  Save().mUserBrickCount = 0;
  Save().Read();
  EXPECT_EQ(Save().mUserBrickCount, stock + 2);
}

// c wins with 3 cells. Counting bricks would favour blue, with a and b, and so would counting the
// 4 cells of the electric E.
TEST_F(GameState, TheDominantColourCountsTheCellsOfPlainBricks) {
  Save().mCurrentGameBoosters = GameInBoosters{{BoosterItem{.BoosterName = BoosterTypeEnum::CleanColor}}};
  GameInProgress game = SavedGame({"EEEE.dd.", "a.b.ccc."});
  RecordAt(game, 0, 4).mBrickColorId = 4;
  RecordAt(game, 1, 5).mBrickColorId = 3;
  Resume(game);
  Settle();
  EXPECT_EQ(Save().mCurrentDominantBrickColor, BrickConstants::colorG);
}

TEST_F(GameState, APresentLastsOnlyAsLongAsItsBrick) {
  GameInProgress game = SavedGame({"j.......", "i.......", "h.......", "g.......", "f.......", "e.......",
                                   "d.......", "c.......", "b.......", "a......."});
  // No brick is a present yet, so this one is dropped on resuming. The second resume has its brick
  // and keeps it until the tower of ten ends the level.
  game.PresentIdObject.emplace();
  Resume(game);
  EXPECT_FALSE(Save().mCurrentPresentObject);

  RecordAt(game, 0, 0).mBrickType = BrickTypeEnum::Present;
  Resume(game);
  EXPECT_TRUE(Save().mCurrentPresentObject);
  RunUntil(LevelManager::GetIsLevelOver);
  EXPECT_FALSE(Save().mCurrentPresentObject);

  RunUntil([this] { return CountEvents("ZAMBRO_PUZZLE_REVIVAL") == 1; });
  RunScript("LevelManager.PauseGame(false)");
  EXPECT_FALSE(SlidePuzzle::GetIsGameCanRun());
}

TEST_F(GameState, TheSecondSkinIsKeptFromRankEight) {
  for (const int32_t rank : {8, 7}) {
    // Set again in each pass, as the call for one rank may change it.
    LevelManager::ChessSkinClassic = LevelManager::kHordeSkin;
    Save().mPlayerRank = rank;
    LevelManager::TestSkin_OnGameStart();
    EXPECT_EQ(LevelManager::GetIsClassic(), rank == 7);
  }
}

TEST_F(GameState, WithoutABoardTheScriptFunctionsDoNothingAndPositionsFallBack) {
  Load();
  mBoard->Owner().Destroy();
  // Lets the destruction take effect before the script calls each function without arguments.
  RunFrames();
  ASSERT_FALSE(SlidePuzzle::SingleInstance());
  mEvents.clear();

  RunScript("for _, call in pairs(LevelManager) do if type(call) == 'function' then call() end end");
  RunFrames(300);
  EXPECT_THAT(mEvents, ::testing::IsEmpty());
  EXPECT_EQ(SlidePuzzle::GetPresentAdPosition(), Vec3(1.f, 0.64f, -2.f));
}

}  // namespace
}  // namespace zambro::test
