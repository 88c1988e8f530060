#include "puzzle/hints/move_suggester.h"

#include <gmock/gmock.h>

#include "platform/text/format.h"
#include "support/board_picture.h"

namespace zambro::test {
namespace {

// Each reads: brick, steps, the cell of the brick that faces the move.
std::vector<std::string> Candidates(const BoardPicture& picture) {
  std::vector<std::string> moves;
  for (const MoveSuggester::BlockMovement& move : MoveSuggester::FindReadyToMovement(ToBoard(picture))) {
    moves.push_back(Format("{0}{1}@{2}{3}", LetterOf(move.mBrickId), move.mStepsCount, move.Y, move.X));
  }
  return moves;
}

// Gap by gap from the bottom, each gap's longest slides first, its left brick before its right; the empty
// row ends the search.
TEST(MoveHints, CandidatesComeGapByGapUpToTheFirstEmptyRow) {
  EXPECT_THAT(Candidates({"dd......",  //
                          "........",  //
                          "bbbb....",  //
                          ".aa..c.."}),
              ::testing::ElementsAre("a-1@01", "a2@02", "c-2@05", "a1@02", "c-1@05", "c2@05", "c1@05",
                                     "b4@13", "b3@13", "b2@13", "b1@13"));
}

}  // namespace
}  // namespace zambro::test
