/*
 * Draws rewards from a weighted table and paces presents and their popup by times saved in the
 * player's preferences. A present that passes the checks is stored as the game's current one, and
 * while it is there no other is drawn. The draw turns a random number into an index and the index
 * into gems or an unlocked booster. The tracking methods write the times that the later checks
 * read, and without loaded preferences nothing is offered or recorded.
 */
#include "meta/presents/present_manager.h"

#include <algorithm>
#include <array>

#include "core/save/game_save.h"
#include "platform/device/clock.h"
#include "platform/device/random.h"
#include "platform/device/system.h"
#include "puzzle/boosters/booster_manager.h"

namespace zambro {
namespace {

constexpr int32_t mMinScoreLimit = 100;
constexpr double kMinutesBetweenPresents = 2.0;
constexpr double kDaysWithoutPopup = 2.0;

// A reward's chance is the distance from the threshold before its own.
constexpr std::array kThresholds{11642,  24577,  39129,  55760,  249785, 482615, 511719,
                                 550524, 608732, 725147, 753718, 862372, 934808, 1000000};
constexpr std::array mGemCountList{2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15};

struct BoosterReward {
  BoosterTypeEnum type;
  int32_t gemValue;
};
// Ordered from least to greatest, because RewardOfIndex steps down this list past locked boosters.
constexpr std::array<BoosterReward, 3> kBoosterRewards{{{BoosterTypeEnum::BlowingBrick, 20},
                                                        {BoosterTypeEnum::CleanColor, 30},
                                                        {BoosterTypeEnum::WrenchBoard, 40}}};

}  // namespace

std::optional<PresentObject> PresentManager::IsEligibleToCreatePresentBlock_v3() {
  GameSave& save = GameSave::GetInstance();
  if (save.mCurrentPresentObject || !save.mCurrentUserPref) return std::nullopt;
  const TimeSpan wait = clocks::LocalNow() - save.mCurrentUserPref->LastRewardAdWatchedTimePiggyBank;
  // A score of exactly 100 is still too low, and a wait of exactly two minutes is enough.
  if (wait.TotalMinutes() < kMinutesBetweenPresents || save.mCurrentScore <= mMinScoreLimit ||
      device::NetworkReachability() == Reachability::NotReachable) {
    return std::nullopt;
  }
  // The assignment both makes the present the game's and supplies the result, which blocks further
  // draws until it is cleared.
  return save.mCurrentPresentObject = GetPresentObject();
}

PresentObject PresentManager::GetPresentObject() {
  return RewardOfIndex(DetermineRandomSpecialRewardIndex(rng::Range(0, kThresholds.back())));
}

int32_t PresentManager::DetermineRandomSpecialRewardIndex(int32_t number) {
  // Finds the first threshold above the number: 11641 gives index 0 and 11642 gives index 1. The
  // last threshold is left out of the search, so even a number beyond it ends at the last index,
  // 13, and not past the table.
  return static_cast<int32_t>(std::upper_bound(kThresholds.begin(), kThresholds.end() - 1, number) -
                              kThresholds.begin());
}

PresentObject PresentManager::RewardOfIndex(int32_t index) {
  if (index < std::ssize(mGemCountList)) return {.GemAmount = mGemCountList.at(index)};
  // Index 13 becomes booster 2, the wrench. If that is locked the choice falls to 1 and then to 0,
  // which is given without asking whether it is locked.
  size_t booster = index - mGemCountList.size();
  while (booster > 0 && BoosterManager::IsBoosterLocked(kBoosterRewards.at(booster).type)) --booster;
  return {.PresentObjectType = PresentObjectType::Booster,
          .GemAmount = 1,
          .BoosterType = kBoosterRewards[booster].type};
}

int32_t PresentManager::GetPresentObjectGemValue(const PresentObject& present) {
  if (present.PresentObjectType == PresentObjectType::Gem) return present.GemAmount;
  for (const BoosterReward& reward : kBoosterRewards) {
    if (reward.type == present.BoosterType) return reward.gemValue;
  }
  return 0;
}

bool PresentManager::DecideForPresentBlockPopup() {
  std::optional<UserPref>& preferences = GameSave::GetInstance().mCurrentUserPref;
  if (!preferences) return false;
  const DateTime now = clocks::LocalNow();
  const DateTime lastShown = preferences->LastDisplayDayForPresentPopup;
  // Comparing days of the month lets a popup at 23:50 be followed by one at 00:10. The elapsed
  // time covers the same day number in another month, such as the 5th of March and the 5th of
  // April.
  const bool isNewDay = (now - lastShown).TotalDays() >= kDaysWithoutPopup || now.Day() != lastShown.Day();
  if (!isNewDay || (now - preferences->WatchRewardedAdLastTimeForPresent).TotalDays() < kDaysWithoutPopup)
    return false;
  preferences->LastDisplayDayForPresentPopup = now;
  GameSave::SaveUserPref(*preferences);
  return true;
}

void PresentManager::TrackRewardAdWatchedTimePiggyBank() {
  std::optional<UserPref>& preferences = GameSave::GetInstance().mCurrentUserPref;
  if (!preferences) return;
  preferences->LastRewardAdWatchedTimePiggyBank = clocks::LocalNow();
  GameSave::SaveUserPref(*preferences);
}

void PresentManager::TrackVideoWatchForPresent() {
  std::optional<UserPref>& preferences = GameSave::GetInstance().mCurrentUserPref;
  // Not saved here: the call below saves the same preferences, along with the time it sets itself.
  if (preferences) preferences->WatchRewardedAdLastTimeForPresent = clocks::LocalNow();
  TrackRewardAdWatchedTimePiggyBank();
}

}  // namespace zambro
