/*
 * Plays out cascades, blasts and moves on small resumed boards and compares the score, the picture
 * and the drawing order of sprites. A full row scores its eight cells times the cascade's
 * multiplier, which grows from row to row, times the level number. Several tests stop in the
 * middle of a cascade, because the board between two steps is what they check.
 */
#include "board_view/bricks/brick_widget.h"
#include "platform/render/sprite_renderer.h"
#include "puzzle/board/board_test.h"

namespace zambro::test {
namespace {

using ::testing::ElementsAre;
using Clears = BoardTest;

// Row 0 is the bottom one, so it is the last string of a picture.
int32_t IdAt(int32_t row, int32_t column) { return GameSave::GetInstance().mBoardMatrix[row][column]; }

// The c and d row goes first for 8 * 1 * 3 = 24. Then e drops into the gap beside a and fills the
// bottom row, for 8 * 2 * 3 = 48.
TEST_F(Clears, TheMultiplierLastsThroughAChainAndTheLevelCounts) {
  UseLevels(Level(3, 1'000'000, kSparseBricks));
  Resume(SavedGame({"ee......", "ccccdddd", "..aabbbb"}));
  RunUntil([] { return board::IsEmpty(Save().mBoardMatrix); });

  EXPECT_EQ(Save().mCurrentScore, 8 * 1 * 3 + 8 * 2 * 3);
  EXPECT_EQ(Save().mBrickCountInThisGame, 5);
  Settle();
  EXPECT_FALSE(board::IsRowEmpty(Save().mBoardMatrix, 3));
  EXPECT_EQ(Save().mCurrentLevelBrickFeatureList.size(), board::Bricks(Save().mBoardMatrix).size());
}

TEST_F(Clears, ALaterRowScoresTheBlastAgainButAGemIsPaidOnceEvenAfterARestart) {
  Resume(SavedGame({"ccccdddd", "EGaabbbb"}));
  RunFrames();
  // The rows, and then G and c in the blast of each.
  EXPECT_EQ(Save().mCurrentScore, (8 + 5) * 1 + (8 + 5) * 2);

  // The 150 frames leave time for a second payment to show up after the restart.
  RunScript("LevelManager.RestartGame()");
  RunFrames(150);
  EXPECT_EQ(CountEvents("ZAMBRO_ADD_GOLD"), 1);
  EXPECT_EQ(mBoard->mCurrentBonusMultiplier, 0);
}

// The frozen brick's two cells count in both rows: 8 at first, when only a and b leave, then 8 * 2
// once c and d have fallen beside it.
TEST_F(Clears, AFrozenBrickStaysAndThawsAtTheNextCascade) {
  Resume(SavedGame({"..ccdddd", "FFaabbbb"}));
  const int32_t frozen = IdAt(0, 0);
  RunFrames();
  EXPECT_THAT(Picture(), ElementsAre("..ccdddd", "FF......"));
  EXPECT_TRUE(SlidePuzzle::IsFrozen(frozen));

  RunUntil([] { return board::IsEmpty(Save().mBoardMatrix); });
  EXPECT_EQ(Save().mCurrentScore, 8 + 16);
}

TEST_F(Clears, TheBoostersBlastChainsFromWhereABrickLiesAndScoresPlainly) {
  Resume(SavedGame({"b..x....", "EEEy....", "F.tcc..z"}));
  // Paused, so that x still hangs in row 2 when the picture is compared. No brick has the id 1, so
  // the first call scores nothing. In the second, b is out of t's reach and goes only because the
  // electric E passes the blast on, while the frozen F stays.
  SlidePuzzle::PauseGame();
  mBoard->RemoveOneBlowingBrick(1);
  EXPECT_EQ(Save().mCurrentScore, 0);

  mBoard->RemoveOneBlowingBrick(IdAt(0, 2));
  EXPECT_THAT(Picture(), ElementsAre("...x....", "........", "F......z"));
  EXPECT_EQ(Save().mCurrentScore, 6);
  SlidePuzzle::UnPauseGame();
  Settle();
}

TEST_F(Clears, ABrickThatFallsOrRisesIsDrawnOverTheRowsBelow) {
  Resume(SavedGame({"c.......", "........", "........", "a..b...."}));
  const Ref<SpriteRenderer> sprite = SlidePuzzle::FindBrickWidget(IdAt(3, 0))->BrickSprite;
  RunUntil([] { return IdAt(1, 0) != kEmptyCell; });
  // The order is 1000 plus 4 for each row: 1004 in row 1, and 1008 after the rise to row 2.
  EXPECT_EQ(sprite->SortingOrder(), 1004);
  mBoard->MoveRowsUp();
  EXPECT_EQ(sprite->SortingOrder(), 1008);
}

// Also a brick whose object drew in a higher row in its last use, as after the revival's crash has emptied
// the board and the rows that fill it again rise from under those above them.
TEST_F(Clears, ABrickPutInPlaceIsDrawnByItsOwnRow) {
  Resume(SavedGame({"a.......", "b......."}));
  const Ref<BrickWidget> upper = SlidePuzzle::FindBrickWidget(IdAt(1, 0));
  EXPECT_EQ(upper->BrickSprite->SortingOrder(), 1004);
  upper->BrickSprite->SetSortingOrder(1040);
  SlidePuzzle::PlaceWidget(*upper, {IdAt(1, 0), 0, 0}, CollectGoal::None, 0.f);
  EXPECT_EQ(upper->BrickSprite->SortingOrder(), 1000);
}

TEST_F(Clears, BricksLeaveTheScreenWithoutAGoalBoard) {
  mBoard->mGoalsBoard = nullptr;
  Resume(SavedGame({"c.......", "aaaabbbb"}));
  Settle();
  EXPECT_EQ(Save().mCurrentScore, 8);
}

TEST_F(Clears, AMoveThatNoLongerFitsChangesNothing) {
  Resume(SavedGame({"c.......", "a..b...."}));
  Settle();
  const int32_t brick = IdAt(0, 0);
  EXPECT_THAT(SlidePuzzle::GetMoveSpace(brick), ElementsAre(0, 2));
  EXPECT_TRUE(SlidePuzzle::CanCommitMove(brick, 0, 2));
  // Three steps would put the brick on b in column 3.
  EXPECT_FALSE(SlidePuzzle::CanCommitMove(brick, 0, 3));

  SlidePuzzle::ObjectDragged(brick, 0, 3);
  Settle();
  EXPECT_THAT(Picture(), ElementsAre("c.......", "a..b...."));
  SlidePuzzle::PauseGame();
  EXPECT_FALSE(SlidePuzzle::CanCommitMove(brick, 0, 2));
}

}  // namespace
}  // namespace zambro::test
