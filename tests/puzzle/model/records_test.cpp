/*
 * Checks the plain records of a game: where bricks stand on screen, how saved bricks are restored,
 * how grid points compare, and whether a saved game agrees with itself. SampleGame supplies a
 * sound saved game to the restoring and consistency tests. FindFlaw returns nothing for a sound
 * game and otherwise a text, of which the tests compare a telling part.
 */
#include <functional>
#include <limits>

#include <gmock/gmock.h>

#include "puzzle/model/block_point.h"
#include "support/sample_game.h"

namespace zambro::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Optional;

TEST(BrickConstantsTest, PlacesBricksAroundTheCentreGap) {
  // The arguments are the leftmost column and the length, and the result is the brick's centre.
  // Cells are 61 apart, with 1 more between columns 3 and 4: -214 + 4 * 61 + 1 = 31. A brick of
  // length 4 at column 0 lies midway between -214 and -31, at -122.5.
  EXPECT_EQ(BrickConstants::GetXPosition(0, 1), -214.f);
  EXPECT_EQ(BrickConstants::GetXPosition(4, 1), 31.f);
  EXPECT_EQ(BrickConstants::GetXPosition(0, 4), -122.5f);
  EXPECT_EQ(BrickConstants::GetXPosition(4, 4), 122.5f);
}

TEST(BrickConstantsTest, SumsRowOffsetsAndRefusesRowsOffTheBoard) {
  // Rows are not evenly spaced, so a distance has to be summed row by row: two rows give 122.5, or
  // 61.25 each, but nine give 551 and not 551.25. A fall that would end below row 0 throws, as
  // does a start in row 10, while a negative count of rows gives 0.
  EXPECT_EQ(BrickConstants::GetFallDistance(3, 2), 122.5f);
  EXPECT_EQ(BrickConstants::GetFallDistance(9, 9), 551.f);
  EXPECT_EQ(BrickConstants::GetFallDistance(0, -1), 0.f);
  EXPECT_THROW(BrickConstants::GetFallDistance(10, 1), std::out_of_range);
  EXPECT_THROW(BrickConstants::GetFallDistance(1, 2), std::out_of_range);
}

TEST(BrickFeatureTest, ARestoredRecordTakesItsColourFromItsId) {
  const SavedBrickMap saved = SampleGame().CurrentLevelBrickFeatureList;
  const BrickMap bricks = BrickFeatureHelper::DeSerializeBrickFeature(saved);
  EXPECT_EQ(bricks.at(2).mBrickColor, Color::FromBytes(88, 201, 178));
  // Saving the restored bricks yields an equal map, so the colour worked out on loading adds
  // nothing to the saved form.
  EXPECT_EQ(BrickFeatureHelper::SerializeBrickFeature(bricks), saved);
}

TEST(BlockPointTest, KnowsDirectionsAndNeighbours) {
  using enum BlockPoint::CardinalDirection;
  const BlockPoint point(5, 5);
  EXPECT_EQ(point.DirectionTo({5, 4}), S);
  // The second coordinate grows towards N, but the first grows away from E: going from (5,5) to
  // (0,9) counts as NE.
  EXPECT_EQ(point.DirectionTo({0, 9}), NE);
  EXPECT_EQ(point.DirectionTo(point), None);
  EXPECT_TRUE(point.Adjacent({4, 5}));
  EXPECT_FALSE(point.Adjacent({4, 4}));

  BlockPoint offset;
  // The difference (9,0) - (5,5) is (4,-5), and each part is then held within -1 to 2, which gives
  // [2,-1].
  offset.SetFromOffset({9, 0}, point, -1, 2);
  EXPECT_EQ(ToString(offset), "[2,-1]");
}

TEST(GameInProgressTest, FindsWhatContradictsTheBoard) {
  using Game = GameInProgress;
  // Each entry spoils one thing and names a part of the expected message. The first three tamper
  // with ids or their counter, the next four with cells of the matrix, so that a brick is too
  // long, too short or out of place, and the last three with the bricks' records.
  const std::pair<std::function<void(Game&)>, const char*> cases[] = {
      {[](Game& g) { g.BoardMatrix[5].fill(-4); }, "never given out"},
      {[](Game& g) { g.BrickIdCounter = 3; }, "brick 16 in row 1, column 4 has an id that was never"},
      {[](Game& g) { g.BrickIdCounter = std::numeric_limits<int32_t>::max(); }, "counter"},
      {[](Game& g) { g.BoardMatrix[0][2] = 2; }, "not as long"},
      {[](Game& g) { g.BoardMatrix[0][4] = kEmptyCell; }, "not as long"},
      {[](Game& g) { g.BoardMatrix[2][1] = 9; }, "not where"},
      {[](Game& g) { g.BoardMatrix[1][3] = 9; }, "not where"},
      {[](Game& g) { g.CurrentLevelBrickFeatureList.erase(7); }, "no record"},
      {[](Game& g) { g.CurrentLevelBrickFeatureList[7].mBrickColorId = 5; }, "colour"},
      {[](Game& g) { g.CurrentLevelBrickFeatureList[7].mBrickGoalType = CollectGoal{6}; }, "goal"},
  };
  EXPECT_EQ(FindFlaw(SampleGame()), std::nullopt);
  EXPECT_EQ(FindFlaw({}), std::nullopt);
  for (const auto& [spoil, flaw] : cases) {
    // A fresh copy for each case keeps the flaws from piling up, as FindFlaw reports a single one.
    Game game = SampleGame();
    spoil(game);
    EXPECT_THAT(FindFlaw(game), Optional(HasSubstr(flaw)));
  }
}

}  // namespace
}  // namespace zambro::test
