// The point of a widget that sits on its object's position.
#pragma once

#include "platform/base/enum_names.h"
#include "platform/base/math.h"

namespace zambro {

enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
ZAMBRO_ENUM_NAMES(Pivot, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

// (0, 0) is the bottom left corner and (1, 1) the top right.
inline Vec2 PivotFractions(Pivot pivot) {
  constexpr int kPerRow = 3;
  const int column = static_cast<int>(pivot) % kPerRow;
  const int row = static_cast<int>(pivot) / kPerRow;
  return {static_cast<float>(column) * 0.5f, 1.f - static_cast<float>(row) * 0.5f};
}

}  // namespace zambro
