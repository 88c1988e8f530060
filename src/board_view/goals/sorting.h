// The named places in the drawing order that goal items take.
#pragma once

#include <cstdint>

namespace zambro {

struct Sorting {
  int32_t LayerId = 0;
  int32_t Order = 0;
};

enum class DefinedSorting : int32_t { Collecting = 2, BrickShape = 5, Borders = 6, GoalTutorial = 7 };

class DefinedSortingsExtension {
 public:
  static Sorting GetSorting(DefinedSorting sorting);
  // For a piece in row `y`.
  static Sorting GetTutorialSorting(int32_t y);
};

}  // namespace zambro
