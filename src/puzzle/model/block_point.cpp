/*
 * Implements the clamping, distance and direction of grid points. Direction looks only at the
 * signs of the two differences, so it has eight results however far apart the points are.
 */
#include "puzzle/model/block_point.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/text/format.h"

namespace zambro {
namespace {

// In the order of the directions.
constexpr std::array<BlockPoint, 8> kSteps{
    {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

int32_t Sign(int32_t value) { return std::clamp(value, -1, 1); }

// Unlike std::clamp, it is defined for swapped ends.
int32_t Clamp(int32_t value, int32_t min, int32_t max) { return value < min ? min : std::min(value, max); }

}  // namespace

BlockPoint::BlockPoint(int32_t column, int32_t row, int32_t min, int32_t max)
    : x(Clamp(column, min, max)), y(Clamp(row, min, max)) {}

void BlockPoint::SetFromOffset(BlockPoint p1, BlockPoint p2, int32_t min, int32_t max) {
  // Each axis is clamped on its own. From [5,1] and [1,4] with limits -1 and 1, the offset [4,-3]
  // becomes [1,-1].
  const BlockPoint offset = p1 - p2;
  *this = {offset.x, offset.y, min, max};
}

float BlockPoint::DistanceTo(BlockPoint other) const {
  const BlockPoint offset = *this - other;
  return std::hypot(static_cast<float>(offset.x), static_cast<float>(offset.y));
}

BlockPoint::CardinalDirection BlockPoint::DirectionTo(BlockPoint other) const {
  const BlockPoint offset = *this - other;
  // For [5,1] seen from [0,0] the signs are [1,1], at index 3, which is SE. Equal points give
  // [0,0], which is not in the table.
  const auto step = std::ranges::find(kSteps, BlockPoint(Sign(offset.x), Sign(offset.y)));
  if (step == kSteps.end()) return CardinalDirection::None;
  // The index serves as the enum value, so both orders must stay the same.
  return static_cast<CardinalDirection>(step - kSteps.begin());
}

std::string ToString(BlockPoint point) { return Format("[{0},{1}]", point.x, point.y); }

}  // namespace zambro
