// The bricks and row templates of a level, as the level file lists them.
#pragma once

#include <cstdint>
#include <string>

#include "puzzle/model/brick_kinds.h"

namespace zambro {

struct Brick {
  // How many copies of it the level's brick set holds.
  int32_t Probability = 0;
  // The rules only carry these two along.
  std::string PrefabVariableName;
  int32_t PrefabListIndex = 0;
  BrickTypeEnum BrickType = BrickTypeEnum::Empty;
  int32_t BrickLength = 0;
  int32_t ColorId = 0;
};

struct BrickLine {
  // The cells' tokens, with commas between them.
  std::string IndexValues;
  // For hand recording: the rows to keep filled, and the seconds that rows take to move and to rise.
  int32_t NextRows = 0;
  float MoveTime = 0.f;
  float UpTime = 0.f;
};

}  // namespace zambro
