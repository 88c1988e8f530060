// The boosters that the player owns.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/enum_names.h"

namespace zambro {

enum class BoosterTypeEnum : uint8_t { WrenchBoard = 1, BlowingBrick, CleanColor };
ZAMBRO_ENUM_NAMES(BoosterTypeEnum, WrenchBoard, BlowingBrick, CleanColor)

struct BoosterItem {
  BoosterTypeEnum BoosterName = BoosterTypeEnum::WrenchBoard;
  // Only kept for the file's sake.
  int32_t RefreshCost = 0;
  int32_t Count = 0;

  bool operator==(const BoosterItem&) const = default;
};

struct GameInBoosters {
  std::vector<BoosterItem> BoosterList;

  bool operator==(const GameInBoosters&) const = default;
};

}  // namespace zambro
