// Decides when a game gets a present, draws what it holds, and keeps the times that pace all this in the
// player's preferences.
#pragma once

#include <cstdint>
#include <optional>

#include "puzzle/model/present_object.h"

namespace zambro {

class PresentManager {
 public:
  // When the rules allow one, draws a present and makes it the game's.
  static std::optional<PresentObject> IsEligibleToCreatePresentBlock_v3();

  static PresentObject GetPresentObject();
  // Of a number from 0 to 999999: eleven amounts of gems, and then the three boosters.
  static int32_t DetermineRandomSpecialRewardIndex(int32_t number);
  // A locked booster gives way to the next lesser one.
  static PresentObject RewardOfIndex(int32_t index);
  static int32_t GetPresentObjectGemValue(const PresentObject& present);

  // Whether a broken present opens the popup: once a day, and not soon after an ad for a present. A yes is
  // recorded.
  static bool DecideForPresentBlockPopup();

  // The next present waits for a while after either.
  static void TrackRewardAdWatchedTimePiggyBank();
  static void TrackVideoWatchForPresent();
};

}  // namespace zambro
