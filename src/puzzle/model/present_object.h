// The present that a game's present brick carries: some gems, or one booster.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/base/enum_names.h"
#include "puzzle/model/booster_stock.h"

namespace zambro {

enum class PresentObjectType : int32_t { Gem, Booster };
ZAMBRO_ENUM_NAMES(PresentObjectType, Gem, Booster)

// In cells, of the brick that holds one.
inline constexpr int32_t kLongestPresent = 2;

struct PresentObject {
  zambro::PresentObjectType PresentObjectType = zambro::PresentObjectType::Gem;
  // 1 for a booster.
  int32_t GemAmount = 0;
  std::optional<BoosterTypeEnum> BoosterType;

  bool operator==(const PresentObject&) const = default;
};

}  // namespace zambro
