// What can be decided on the board's matrix alone. Nothing here knows of records, objects or time.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "puzzle/model/board_matrix.h"

namespace zambro {

// Where a brick lies. The column is that of its leftmost cell.
struct PlacedBrick {
  int32_t Length() const { return BrickLengthOf(id); }
  bool operator==(const PlacedBrick&) const = default;

  int32_t id = kEmptyCell;
  int32_t row = 0;
  int32_t column = 0;
};

// The empty cells directly beside a brick.
struct MoveSpace {
  // Of a move by so many cells, negative to the left.
  bool Allows(int32_t cells) const { return cells >= -left && cells <= right; }
  bool operator==(const MoveSpace&) const = default;

  int32_t left = 0;
  int32_t right = 0;
};

struct BrickFall {
  bool operator==(const BrickFall&) const = default;

  // Before the fall.
  PlacedBrick brick;
  int32_t rows = 0;
};

// A brick that a blast reaches.
struct BlastHit {
  bool operator==(const BlastHit&) const = default;

  int32_t id = kEmptyCell;
  // The cell through which it is reached.
  int32_t row = 0;
  int32_t column = 0;
  // How many chained bricks lie between it and the start, and the last of them.
  int32_t depth = 0;
  int32_t source = kEmptyCell;
};

// Bricks are always listed from the bottom row up, and in a row from left to right.
namespace board {

std::vector<PlacedBrick> Bricks(const BoardMatrix& matrix);
// The same into `bricks`, which keeps its room from one call to the next.
void Bricks(const BoardMatrix& matrix, std::vector<PlacedBrick>& bricks);
std::vector<PlacedBrick> BricksInRow(const BoardMatrix& matrix, int32_t row);
// The brick that covers a cell. Nothing for an empty cell, or one off the board.
std::optional<PlacedBrick> BrickAt(const BoardMatrix& matrix, int32_t row, int32_t column);
std::optional<PlacedBrick> Find(const BoardMatrix& matrix, int32_t brickId);

bool IsRowFull(const BoardMatrix& matrix, int32_t row);
bool IsRowEmpty(const BoardMatrix& matrix, int32_t row);
bool IsEmpty(const BoardMatrix& matrix);

MoveSpace SpaceBeside(const BoardMatrix& matrix, const PlacedBrick& brick);
std::vector<PlacedBrick> MovableBricks(const BoardMatrix& matrix);
// How many rows the brick would fall if nothing else moved.
int32_t DropHeight(const BoardMatrix& matrix, const PlacedBrick& brick);

// The bricks that touch a side of `start`, and in turn those that touch one for which `chains` is true.
// Depth first: the row below, the brick's own, the row above. Bricks that `isKnown` are passed over, as is
// `start` itself.
std::vector<BlastHit> Blast(const BoardMatrix& matrix, const PlacedBrick& start,
                            const std::function<bool(int32_t brickId)>& chains,
                            const std::function<bool(int32_t brickId)>& isKnown = nullptr);

// Throws std::out_of_range for a brick that does not lie on the board.
void Place(BoardMatrix& matrix, const PlacedBrick& brick);
void Remove(BoardMatrix& matrix, int32_t brickId);
// False, and nothing changes, unless the cells on the way are free.
bool Slide(BoardMatrix& matrix, const PlacedBrick& brick, int32_t cells);
// Lets every brick fall as far as it can.
std::vector<BrickFall> Fall(BoardMatrix& matrix);
// Shifts the rows up and leaves row 0 empty. False, and nothing changes, while the top row holds a brick.
bool Rise(BoardMatrix& matrix);

}  // namespace board

// 1, 2, 4, 8, 12, 16 and so on, from 0.
constexpr int32_t NextCascadeMultiplier(int32_t current) {
  constexpr int32_t kStep = 4;
  if (current <= 0) return 1;
  return current < kStep ? current * 2 : current + kStep;
}

}  // namespace zambro
