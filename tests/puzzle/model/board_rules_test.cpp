/*
 * Checks the rules of the board on pictures made of letters, where the last string is row 0, the
 * bottom. ToBoard turns a picture into a matrix, and ToPicture turns the matrix back for
 * comparison. Fall, Slide and Rise change the matrix they are given, so later checks in a test see
 * the outcome of earlier steps. Blast leaves the matrix alone and returns a list of hits, which
 * BlastFrom renders as short strings.
 */
#include "puzzle/model/board_rules.h"

#include <cctype>

#include <gmock/gmock.h>

#include "platform/text/format.h"
#include "support/board_picture.h"

namespace zambro::test {
namespace {

using ::testing::ElementsAre;

// Capitals are electric. Each hit reads: brick, column, depth, source.
std::vector<std::string> BlastFrom(const BoardPicture& picture, int32_t row, int32_t column, char known = 0) {
  // The row and column may name any cell of the starting brick but not an empty one, since the
  // result of BrickAt is dereferenced unchecked. With known left at 0 no letter matches, so no
  // brick counts as known.
  const BoardMatrix matrix = ToBoard(picture);
  const auto chains = [](int32_t id) { return std::isupper(LetterOf(id)) != 0; };
  const auto isKnown = [known](int32_t id) { return LetterOf(id) == known; };
  std::vector<std::string> hits;
  for (const BlastHit& hit : board::Blast(matrix, *board::BrickAt(matrix, row, column), chains, isKnown)) {
    hits.push_back(LetterOf(hit.id) + Format("{0}{1}", hit.column, hit.depth) + LetterOf(hit.source));
  }
  return hits;
}

TEST(BoardRules, OneFallSettlesTheWholeBoard) {
  BoardMatrix matrix = ToBoard({"ee...ff.",  //
                                ".ddd....",  //
                                "........",  //
                                "......cc",  //
                                "a......b"});
  std::string order;
  for (const BrickFall& fall : board::Fall(matrix))
    order += LetterOf(fall.brick.id) + std::to_string(fall.rows);

  // Bricks settle from the bottom up: d drops from row 3 to row 0, then e from row 4 onto d in row
  // 1, then f from row 4 onto c in row 2. Taking e before d would give it a shorter fall.
  EXPECT_EQ(order, "d3e3f2");
  EXPECT_THAT(ToPicture(matrix), ElementsAre(".....ff.", "ee....cc", "addd...b"));
  EXPECT_TRUE(board::Fall(matrix).empty());
}

TEST(BoardRules, ABrickSlidesOnlyThroughFreeCells) {
  BoardMatrix matrix = ToBoard({"ccccdddd", "..aaa.b."});
  const PlacedBrick brick = *board::BrickAt(matrix, 0, 4);
  EXPECT_EQ(brick.column, 2);
  // The brick covers columns 2 to 4 with b in column 6, which leaves two free cells on the left
  // and one on the right. Slides of 2 and -3 each go one cell too far and are refused.
  EXPECT_EQ(board::SpaceBeside(matrix, brick), (MoveSpace{2, 1}));
  EXPECT_EQ(board::MovableBricks(matrix), board::BricksInRow(matrix, 0));

  EXPECT_FALSE(board::Slide(matrix, brick, 2));
  EXPECT_FALSE(board::Slide(matrix, brick, -3));
  EXPECT_TRUE(board::Slide(matrix, brick, -2));
  EXPECT_THAT(ToPicture(matrix), ElementsAre("ccccdddd", "aaa...b."));
  EXPECT_TRUE(board::IsRowFull(matrix, 1));
  EXPECT_FALSE(board::IsRowFull(matrix, 0));
  // The board has many empty cells, yet the empty marker is not an id that can be looked up.
  EXPECT_EQ(board::Find(matrix, kEmptyCell), std::nullopt);
}

TEST(BoardRules, NothingRisesOutOfTheBoard) {
  BoardMatrix matrix = ToBoard({"aa......"});
  int rises = 0;
  while (board::Rise(matrix)) ++rises;

  EXPECT_EQ(rises, kTopRow);
  // The id of a brick in a picture is its letter's base plus its length, here 2. The last, refused
  // rise leaves the brick on the top row.
  EXPECT_THAT(board::Bricks(matrix), ElementsAre(PlacedBrick{BrickIdBase('a') + 2, kTopRow, 0}));
}

TEST(BoardRules, ABlastSparesCornersAndChainsDepthFirst) {
  // Neighbours are taken below, left, right and above. The bricks y, z and w touch E only at a
  // corner and x does not touch it, so none of them is hit.
  EXPECT_THAT(BlastFrom({".xyccc..", "..aEEb..", "..zd.w.."}, 1, 3),
              ElementsAre("d30E", "a20E", "b50E", "c30E"));
  // F is reached at its right end, and blasts from where it lies.
  const BoardPicture chain{"b....x..", "FFF.....", "..Ea...."};
  EXPECT_THAT(BlastFrom(chain, 0, 2), ElementsAre("a30E", "F20E", "b01F"));
  // A known F is neither reported nor set off, so b behind it is spared as well.
  EXPECT_THAT(BlastFrom(chain, 0, 2, 'F'), ElementsAre("a30E"));
  // F's own blast runs before E's remaining neighbours, so a at depth 1 comes ahead of c at depth
  // 0.
  EXPECT_THAT(BlastFrom({"c.......", "EFa....."}, 0, 0), ElementsAre("F10E", "a21F", "c00E"));
}

TEST(BoardRules, TheMultiplierDoublesAndThenGrowsByFour) {
  std::vector<int32_t> multipliers{NextCascadeMultiplier(0)};
  while (multipliers.size() < 7) multipliers.push_back(NextCascadeMultiplier(multipliers.back()));
  EXPECT_THAT(multipliers, ElementsAre(1, 2, 4, 8, 12, 16, 20));
}

}  // namespace
}  // namespace zambro::test
