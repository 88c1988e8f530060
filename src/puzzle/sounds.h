// The rows of the sound table that the rules play.
#pragma once

#include <cstdint>

namespace zambro::sounds {

inline constexpr int32_t kFall = 504;
inline constexpr int32_t kMove = 505;
// They rise in pitch with the multiplier.
inline constexpr int32_t kFirstCombo = 508;
inline constexpr int32_t kLastCombo = 516;
inline constexpr int32_t kGem = 522;
inline constexpr int32_t kClear = 525;
inline constexpr int32_t kGoalItem = 528;
inline constexpr int32_t kGameStart = 538;
inline constexpr int32_t kCrash = 669;

}  // namespace zambro::sounds
