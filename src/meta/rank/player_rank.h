// The player's rank, and the experience that each finished game adds towards the next.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/base/object.h"

struct lua_State;

namespace zambro {

class SceneObject;

class RankGainXPCtrl {
 public:
  static constexpr std::string_view libName = "RankManager";

  // What the last game earned, and where the player stood before it.
  static inline int32_t mGainXPIncreament = 0;
  static inline int32_t mLastXPValue = 0;
  static inline int32_t mLastRankValue = 0;

  static void GainXP_OnGameStart();
  // Adds a game's experience and saves. Returns the new experience, or 0 when the rank rose.
  static int32_t SaveCurrentXP(int32_t GameLevel, int32_t Score, int32_t& XPIncrement);

  static int32_t GetCurrentXP();
  static int32_t GetCurrentRank();
  // What it takes to leave that rank.
  static int32_t Threshold(int32_t RankNo);
  // Not limited to 1.
  static float CalculateXpPercentInCurrentRank(int32_t RankNo, int32_t XPValue);

  // The circle is an object with a progress bar and a label "TEXT".
  static void RankCircleUpdate(Ref<SceneObject> circle);

  static void Register(lua_State* L);
};

}  // namespace zambro
