// A point of the grid.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/enum_names.h"

namespace zambro {

struct BlockPoint {
  // North is towards lower y.
  enum class CardinalDirection : int32_t { None = -1, N, NE, E, SE, S, SW, W, NW };

  static const BlockPoint Empty;

  constexpr BlockPoint() = default;
  constexpr BlockPoint(int32_t column, int32_t row) : x(column), y(row) {}
  // Clamps both coordinates.
  BlockPoint(int32_t column, int32_t row, int32_t min, int32_t max);

  void Set(BlockPoint other) { *this = other; }
  void Set(int32_t column, int32_t row) { *this = {column, row}; }
  void SetFromOffset(BlockPoint p1, BlockPoint p2) { *this = p1 - p2; }
  void SetFromOffset(BlockPoint p1, BlockPoint p2, int32_t min, int32_t max);

  float DistanceTo(BlockPoint other) const;
  // Despite the name, the direction in which this point lies as seen from `other`.
  CardinalDirection DirectionTo(BlockPoint other) const;
  // Diagonal neighbours are not.
  bool Adjacent(BlockPoint other) const { return DistanceTo(other) == 1.f; }
  int32_t GetHashCode() const { return x ^ y; }

  BlockPoint operator-(BlockPoint other) const { return {x - other.x, y - other.y}; }
  bool operator==(const BlockPoint&) const = default;

  int32_t x = 0;
  int32_t y = 0;
};
ZAMBRO_ENUM_NAMES(BlockPoint::CardinalDirection, None, N, NE, E, SE, S, SW, W, NW)

inline constexpr BlockPoint BlockPoint::Empty{};

std::string ToString(BlockPoint point);

}  // namespace zambro
