// What the game remembers about the player between games. Its times are local.
#pragma once

#include <cstdint>
#include <string>

#include "platform/device/clock.h"
#include "platform/text/date_time.h"

namespace zambro {

struct UserPref {
  // The shop's videos start out as watched this long ago, so that a new player is offered them at once.
  static constexpr double kDiamondAdAgeSeconds = 3600;
  static constexpr double kChestAdAgeSeconds = 7200;

  DateTime WatchRewardedAdLastTimeForPresent;
  DateTime LastDisplayDayForPresentPopup;
  DateTime LastRewardAdWatchedTimePiggyBank;
  DateTime LastShopDiamondAdWatchedTime = clocks::LocalNow().AddSeconds(-kDiamondAdAgeSeconds);
  DateTime LastShopChestAdWatchedTime = clocks::LocalNow().AddSeconds(-kChestAdAgeSeconds);
  // Only kept for the file's sake.
  int32_t BaseCoefficient = 0;
  // Names this installation's save.
  std::string LastSaveDataGuid;
  std::string LastSkinName = "LeagueSkin";
  bool TutorialIsPlayed = false;
  bool TribeTutoIsPlayed = false;
  int32_t Counter_TotalGameStart = 0;

  bool operator==(const UserPref&) const = default;
};

}  // namespace zambro
