// Boards written as pictures, the top row first. A brick is a run of one letter, and a dot is an empty cell.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "puzzle/model/board_rules.h"

namespace zambro::test {

using BoardPicture = std::vector<std::string>;

inline char LetterOf(int32_t brickId) { return static_cast<char>((brickId - 1) / kMaxBrickLength); }

inline BoardMatrix ToBoard(const BoardPicture& picture) {
  BoardMatrix matrix{};
  for (size_t row = 0; row < picture.size(); ++row) {
    const std::string& line = picture[picture.size() - 1 - row];
    for (size_t column = 0; column < line.size(); ++column) {
      const auto length = static_cast<int32_t>(std::ranges::count(line, line[column]));
      if (line[column] != '.') matrix.at(row).at(column) = BrickIdBase(line[column]) + length;
    }
  }
  return matrix;
}

// Without the empty rows at the top.
inline BoardPicture ToPicture(const BoardMatrix& matrix) {
  BoardPicture picture;
  for (int32_t row = kTopRow; row >= 0; --row) {
    if (picture.empty() && board::IsRowEmpty(matrix, row)) continue;
    std::string& line = picture.emplace_back();
    for (const int32_t id : matrix[row]) line += id == kEmptyCell ? '.' : LetterOf(id);
  }
  return picture;
}

}  // namespace zambro::test
