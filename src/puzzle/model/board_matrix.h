// The board as a grid of brick ids, and what an id says about its brick.
#pragma once

#include <array>
#include <cstdint>

#include "puzzle/model/brick_constants.h"

namespace zambro {

inline constexpr int32_t kEmptyCell = 0;
inline constexpr int32_t kMaxBrickLength = 4;
// A brick that is left here on an idle board loses the game.
inline constexpr int32_t kTopRow = BrickConstants::mBoardHeight - 1;

// A brick of length L holds its id in L neighbouring cells of one row. Column 0 is at the left.
using BoardRow = std::array<int32_t, BrickConstants::mBoardWidth>;
// Indexed [row][column], with row 0 at the bottom. Write `BoardMatrix board{}` for an empty one.
using BoardMatrix = std::array<BoardRow, BrickConstants::mBoardHeight>;

// An id is this base, for the counter's value when the brick was made, plus the brick's length.
constexpr int32_t BrickIdBase(int32_t counter) { return counter * kMaxBrickLength; }

constexpr int32_t BrickLengthOf(int32_t brickId) {
  const int32_t remainder = brickId % kMaxBrickLength;
  return remainder == 0 ? kMaxBrickLength : remainder;
}

constexpr bool IsOnBoard(int32_t row, int32_t column) {
  return row >= 0 && row < BrickConstants::mBoardHeight && column >= 0 &&
         column < BrickConstants::mBoardWidth;
}

}  // namespace zambro
