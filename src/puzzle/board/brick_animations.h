// What the rules put into the animation queue when a brick moves or leaves.
#pragma once

#include <cstdint>

#include "puzzle/model/board_rules.h"

namespace zambro {
class BrickWidget;
}

namespace zambro::brick_animations {

// A brick is drawn over those of the rows below. Bricks that move are sorted by the row they move to; a brick
// put in place, whose object may be one that drew in another row before, by its own row.
void SortIntoRow(BrickWidget& widget, int32_t row);

// Both take the brick's place before the move. Nothing is shown for a brick without an object.
void QueueFall(const PlacedBrick& brick, int32_t rows, float delay);
void QueueRise(const PlacedBrick& brick);

// The brick's record and object go when these end. Both throw for a brick without an object.
void QueueClear(int32_t brickId);
// An electric brick shakes; any other fades to white.
void QueueBlast(int32_t brickId, bool isElectric);

}  // namespace zambro::brick_animations
