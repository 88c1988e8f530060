// The board's geometry and colours. Lengths are board units, with x = 0 at the board's centre.
#pragma once

#include <array>
#include <cstdint>

#include "platform/base/math.h"

namespace zambro {

class BrickConstants {
 public:
  static constexpr int32_t mBoardWidth = 8;
  static constexpr int32_t mBoardHeight = 10;
  // The size of a cell.
  static constexpr int32_t BrickPixel = 61;
  // Entry r is the distance from row r up to row r + 1.
  static constexpr std::array<float, mBoardHeight - 1> RowsUpOffset{61.f, 61.f,  61.5f, 61.f, 61.5f,
                                                                    61.f, 61.5f, 61.f,  61.5f};

  // Blue, red, pink, yellow and green.
  static constexpr Color colorB = Color::FromBytes(91, 164, 239);
  static constexpr Color colorR = Color::FromBytes(255, 0, 0);
  static constexpr Color colorP = Color::FromBytes(255, 96, 96);
  static constexpr Color colorL = Color::FromBytes(255, 206, 0);
  static constexpr Color colorG = Color::FromBytes(88, 201, 178);
  static constexpr int32_t kColorCount = 5;
  // By colour id.
  static constexpr std::array<Color, kColorCount> BrickColorList{colorB, colorR, colorP, colorL, colorG};

  static inline float zoomGoal = 1.f;
  // The UI root overwrites these when it adapts to the screen.
  static inline float zoomTree = 1.f;
  static inline float PixSpriteScale = 0.01f;
  static inline float PixWideRatio = 1.f;
  static inline float Pix2ScrHeight = 512.f;
  // World units to the board unit.
  static inline float Pix2InvScrHeight = 0.01f;

  // At a board scale of 1.
  static float WorldCellSize() { return BrickPixel * Pix2InvScrHeight; }
  static constexpr bool IsColorId(int32_t colorId) { return colorId >= 0 && colorId < kColorCount; }

  // The centre of a brick of length `brickScale` whose leftmost cell is column `num`.
  static float GetXPosition(int32_t num, int32_t brickScale);
  // From row `i` down to row `i - num`. Throws std::out_of_range when that leaves the board.
  static float GetFallDistance(int32_t i, int32_t num);
};

}  // namespace zambro
