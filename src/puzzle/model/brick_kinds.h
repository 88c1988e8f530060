// What a brick can be and what it can carry. The values are stored in saved games.
#pragma once

#include <cstdint>

#include "platform/base/enum_names.h"

namespace zambro {

enum class BrickTypeEnum : int32_t {
  // A gap in a row template or in the preview row.
  Empty,
  Normal,
  // The electric brick: it blasts its neighbours when its row clears.
  Blowing,
  // Both turn Normal when they enter the board.
  GoodInfectious,
  BadInfectious,
  // Pays gems.
  Bonus,
  Present,
};
ZAMBRO_ENUM_NAMES(BrickTypeEnum, Empty, Normal, Blowing, GoodInfectious, BadInfectious, Bonus, Present)

// A frozen brick survives the clearing of its row, and thaws.
enum class BrickThemeTypeEnum : int32_t { Normal, Frozen };
ZAMBRO_ENUM_NAMES(BrickThemeTypeEnum, Normal, Frozen)

enum class CollectGoal : int32_t {
  None,
  // Cleared bricks of a colour.
  Blue,
  Red,
  Yellow,
  Green,
  Pink,
  // Goods that bricks carry.
  Blossom = 20,
  Candle,
  Bag,
  Scroll,
};
ZAMBRO_ENUM_NAMES(CollectGoal, None, Blue, Red, Yellow, Green, Pink, Blossom, Candle, Bag, Scroll)

}  // namespace zambro
