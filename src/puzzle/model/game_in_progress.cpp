/*
 * Clears a snapshot of records that have no cells, and looks for contradictions in what it holds.
 * FindFlaw walks each row run by run and has FindBrickFlaw compare every brick with its record. It
 * goes from cells to records only, so a record without cells is no flaw to it;
 * DropBricksNotOnBoard is what removes those.
 */
#include "puzzle/model/game_in_progress.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "platform/text/format.h"

namespace zambro {
namespace {

// Half of what ids can hold, which leaves the resumed game room for its own bricks.
constexpr int32_t kMaxBrickIdCounter = std::numeric_limits<int32_t>::max() / kMaxBrickLength / 2;

bool Holds(const BoardMatrix& board, int32_t brickId) {
  return std::ranges::any_of(board,
                             [&](const BoardRow& row) { return std::ranges::count(row, brickId) > 0; });
}

// At least 1 for a column on the board, so the loop in FindFlaw moves on at every step.
int32_t RunLength(const BoardRow& row, int32_t column) {
  int32_t end = column;
  while (end < BrickConstants::mBoardWidth && row[end] == row[column]) ++end;
  return end - column;
}

bool HasKnownKinds(const BrickFeatureSerializable& brick) {
  return !EnumName(brick.mBrickType).empty() && !EnumName(brick.mBrickThemeType).empty() &&
         !EnumName(brick.mBrickGoalType).empty();
}

// For the run of cells that starts at this one. A record has one place, so an id that occurs twice fails.
std::optional<std::string_view> FindBrickFlaw(const GameInProgress& game, int32_t row, int32_t column) {
  const int32_t id = game.BoardMatrix[row][column];
  // With the counter at 3 the highest id given out is 2 * 4 + 4 = 12, which is BrickIdBase(3).
  if (id < 0 || id > BrickIdBase(game.BrickIdCounter)) return "has an id that was never given out";
  if (RunLength(game.BoardMatrix[row], column) != BrickLengthOf(id)) return "is not as long as its id says";

  const auto record = game.CurrentLevelBrickFeatureList.find(id);
  if (record == game.CurrentLevelBrickFeatureList.end()) return "has no record";
  const BrickFeatureSerializable& brick = record->second;
  if (brick.Y != row || brick.X != column) return "is not where its record says";
  if (!BrickConstants::IsColorId(brick.mBrickColorId)) return "has an unknown colour";
  if (!HasKnownKinds(brick)) return "has an unknown kind, theme or goal";
  return std::nullopt;
}

}  // namespace

void DropBricksNotOnBoard(GameInProgress& game) {
  std::erase_if(game.CurrentLevelBrickFeatureList, [&](const auto& entry) {
    // Id 0 is ruled out by itself, since Holds would find it in any empty cell.
    return entry.first == kEmptyCell || !Holds(game.BoardMatrix, entry.first);
  });
}

std::optional<std::string> FindFlaw(const GameInProgress& game) {
  // Has to come before the bricks are looked at: it keeps the multiplication in BrickIdBase from
  // overflowing.
  if (game.BrickIdCounter < 0 || game.BrickIdCounter > kMaxBrickIdCounter) {
    return Format("the brick id counter {0} is out of range", game.BrickIdCounter);
  }
  for (int32_t row = 0; row < BrickConstants::mBoardHeight; ++row) {
    const BoardRow& cells = game.BoardMatrix[row];
    for (int32_t column = 0; column < BrickConstants::mBoardWidth; column += RunLength(cells, column)) {
      if (cells[column] == kEmptyCell) continue;
      if (const auto flaw = FindBrickFlaw(game, row, column)) {
        return Format("brick {0} in row {1}, column {2} {3}", cells[column], row, column, *flaw);
      }
    }
  }
  return std::nullopt;
}

}  // namespace zambro
