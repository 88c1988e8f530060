/*
 * Reads and changes the grid of brick ids in place. A brick exists here only as a run of equal ids
 * in one row, so BrickAt, which walks to the left end of such a run, carries the search by id, the
 * blast and the fall. Slide and Fall move a brick by clearing its id everywhere and then writing
 * it at its new place. Nothing is kept between calls, so a PlacedBrick that a caller holds is only
 * right until the matrix next changes.
 */
#include "puzzle/model/board_rules.h"

#include <algorithm>

namespace zambro::board {
namespace {

constexpr int32_t kWidth = BrickConstants::mBoardWidth;

// The bounds come first, so callers may probe row -1 or column 8. Off the board counts as not
// free, which is what ends the loops in SpaceBeside and DropHeight.
bool IsFree(const BoardMatrix& matrix, int32_t row, int32_t column) {
  return IsOnBoard(row, column) && matrix[row][column] == kEmptyCell;
}

bool FitsInRow(const BoardMatrix& matrix, const PlacedBrick& brick, int32_t row) {
  for (int32_t cell = 0; cell < brick.Length(); ++cell) {
    if (!IsFree(matrix, row, brick.column + cell)) return false;
  }
  return true;
}

// Steps by the length that the id gives, so a brick is listed once. Id 6 has length 6 % 4 = 2:
// found at column 3, it sends the scan on to column 5.
void AppendBricks(const BoardMatrix& matrix, int32_t row, std::vector<PlacedBrick>& bricks) {
  for (int32_t column = 0; column < kWidth;) {
    const int32_t id = matrix.at(row)[column];
    if (id > kEmptyCell) bricks.push_back({id, row, column});
    column += id > kEmptyCell ? BrickLengthOf(id) : 1;
  }
}

struct BlastSearch {
  bool IsNew(int32_t id) const {
    // An empty std::function throws when called, so isKnown is tested first; without one, no brick
    // counts as known.
    return id != startId && !(isKnown && isKnown(id)) && std::ranges::count(hits, id, &BlastHit::id) == 0;
  }

  void Around(const PlacedBrick& brick, int32_t depth) {
    for (int32_t row = brick.row - 1; row <= brick.row + 1; ++row) {
      const int32_t reach = row == brick.row ? 1 : 0;  // Corners are not neighbours.
      // For a brick of length 3 at column 2 this covers columns 1 to 5 in its own row, and 2 to 4
      // in the rows below and above. BrickAt yields nothing for cells off the board.
      for (int32_t column = brick.column - reach; column < brick.column + brick.Length() + reach; ++column) {
        const std::optional<PlacedBrick> reached = BrickAt(matrix, row, column);
        if (!reached || !IsNew(reached->id)) continue;
        // Recorded before the search goes deeper: two chaining bricks that touch would otherwise
        // reach each other without end.
        hits.push_back({reached->id, row, column, depth, brick.id});
        if (chains(reached->id)) Around(*reached, depth + 1);
      }
    }
  }

  const BoardMatrix& matrix;
  const std::function<bool(int32_t)>& chains;
  const std::function<bool(int32_t)>& isKnown;
  int32_t startId;
  std::vector<BlastHit> hits;
};

}  // namespace

std::vector<PlacedBrick> Bricks(const BoardMatrix& matrix) {
  std::vector<PlacedBrick> bricks;
  Bricks(matrix, bricks);
  return bricks;
}

void Bricks(const BoardMatrix& matrix, std::vector<PlacedBrick>& bricks) {
  bricks.clear();
  for (int32_t row = 0; row <= kTopRow; ++row) AppendBricks(matrix, row, bricks);
}

std::vector<PlacedBrick> BricksInRow(const BoardMatrix& matrix, int32_t row) {
  std::vector<PlacedBrick> bricks;
  AppendBricks(matrix, row, bricks);
  return bricks;
}

std::optional<PlacedBrick> BrickAt(const BoardMatrix& matrix, int32_t row, int32_t column) {
  if (!IsOnBoard(row, column) || matrix[row][column] <= kEmptyCell) return std::nullopt;
  const int32_t id = matrix[row][column];
  while (column > 0 && matrix[row][column - 1] == id) --column;
  return PlacedBrick{id, row, column};
}

std::optional<PlacedBrick> Find(const BoardMatrix& matrix, int32_t brickId) {
  for (int32_t row = 0; row <= kTopRow; ++row) {
    for (int32_t column = 0; column < kWidth; ++column) {
      // For id 0 the first empty cell matches, and BrickAt turns it into nothing.
      if (matrix[row][column] == brickId) return BrickAt(matrix, row, column);
    }
  }
  return std::nullopt;
}

bool IsRowFull(const BoardMatrix& matrix, int32_t row) {
  return std::ranges::count(matrix.at(row), kEmptyCell) == 0;
}

bool IsRowEmpty(const BoardMatrix& matrix, int32_t row) { return matrix.at(row) == BoardRow{}; }

bool IsEmpty(const BoardMatrix& matrix) { return matrix == BoardMatrix{}; }

MoveSpace SpaceBeside(const BoardMatrix& matrix, const PlacedBrick& brick) {
  MoveSpace space;
  while (IsFree(matrix, brick.row, brick.column - 1 - space.left)) ++space.left;
  while (IsFree(matrix, brick.row, brick.column + brick.Length() + space.right)) ++space.right;
  return space;
}

std::vector<PlacedBrick> MovableBricks(const BoardMatrix& matrix) {
  std::vector<PlacedBrick> bricks = Bricks(matrix);
  std::erase_if(bricks, [&](const PlacedBrick& brick) { return SpaceBeside(matrix, brick) == MoveSpace{}; });
  return bricks;
}

// Stops at the first row that is blocked, even if there is room further down. From row 4, with
// rows 3 and 2 free beneath the brick and row 1 blocked, the result is 2.
int32_t DropHeight(const BoardMatrix& matrix, const PlacedBrick& brick) {
  int32_t rows = 0;
  while (FitsInRow(matrix, brick, brick.row - 1 - rows)) ++rows;
  return rows;
}

std::vector<BlastHit> Blast(const BoardMatrix& matrix, const PlacedBrick& start,
                            const std::function<bool(int32_t)>& chains,
                            const std::function<bool(int32_t)>& isKnown) {
  BlastSearch search{matrix, chains, isKnown, start.id, {}};
  search.Around(start, 0);
  return std::move(search.hits);
}

void Place(BoardMatrix& matrix, const PlacedBrick& brick) {
  for (int32_t cell = 0; cell < brick.Length(); ++cell)
    matrix.at(brick.row).at(brick.column + cell) = brick.id;
}

void Remove(BoardMatrix& matrix, int32_t brickId) {
  for (BoardRow& row : matrix) std::ranges::replace(row, brickId, kEmptyCell);
}

bool Slide(BoardMatrix& matrix, const PlacedBrick& brick, int32_t cells) {
  if (!SpaceBeside(matrix, brick).Allows(cells)) return false;
  // The old cells go first because the new ones may overlap them: removing by id after placing
  // would wipe out the brick.
  Remove(matrix, brick.id);
  Place(matrix, {brick.id, brick.row, brick.column + cells});
  return true;
}

// Going upwards, a brick finds those below it already at rest. The board calls this in every idle frame, so
// it allocates nothing unless something falls.
std::vector<BrickFall> Fall(BoardMatrix& matrix) {
  std::vector<BrickFall> falls;
  for (int32_t row = 1; row <= kTopRow; ++row) {
    for (int32_t column = 0; column < kWidth; ++column) {
      const std::optional<PlacedBrick> brick = BrickAt(matrix, row, column);
      if (!brick) continue;
      // Leaves the scan on the brick's last cell, also when the brick stays put, so that its other
      // cells are not measured again.
      column += brick->Length() - 1;
      const int32_t rows = DropHeight(matrix, *brick);
      if (rows == 0) continue;
      Remove(matrix, brick->id);
      Place(matrix, {brick->id, row - rows, brick->column});
      falls.push_back({*brick, rows});
    }
  }
  return falls;
}

bool Rise(BoardMatrix& matrix) {
  if (!IsRowEmpty(matrix, kTopRow)) return false;
  // Row r becomes row r + 1, and the top row comes round as row 0. That row must be empty, or its
  // bricks would enter again from below.
  std::rotate(matrix.begin(), matrix.end() - 1, matrix.end());
  return true;
}

}  // namespace zambro::board
