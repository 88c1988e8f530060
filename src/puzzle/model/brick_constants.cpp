/*
 * Turns columns and rows into positions and distances in board units.
 */
#include "puzzle/model/brick_constants.h"

#include <cstddef>

namespace zambro {

float BrickConstants::GetXPosition(int32_t num, int32_t brickScale) {
  constexpr int32_t kMiddleColumn = mBoardWidth / 2;
  // The two halves of the board stand one unit apart.
  constexpr float kHalfGap = 0.5f;
  // Length 2 at column 3 makes 1 + 3 = 4 cells: 244 - 244 - 0.5 = -0.5.
  const float cells = static_cast<float>(brickScale) * 0.5f + static_cast<float>(num);
  return cells * BrickPixel - kMiddleColumn * BrickPixel + (num >= kMiddleColumn ? kHalfGap : -kHalfGap);
}

float BrickConstants::GetFallDistance(int32_t i, int32_t num) {
  float distance = 0.f;
  // From row 3 down 2: 61.5 + 61 = 122.5.
  for (int32_t step = 1; step <= num; ++step) distance += RowsUpOffset.at(static_cast<size_t>(i - step));
  return distance;
}

}  // namespace zambro
