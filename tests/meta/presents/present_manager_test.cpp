/*
 * Checks three decisions of PresentManager: which special reward a number draws, whether a present
 * block may come now, and whether its pop-up may. The fixture boots the game, starts the save and
 * marks the tutorial as played. The tests then write score, rank and network state directly and
 * move the clock by skips.
 */
#include "meta/presents/present_manager.h"

#include <gmock/gmock.h>

#include "core/save/game_save.h"
#include "platform/device/clock.h"
#include "platform/device/system.h"
#include "support/game_test.h"

namespace zambro::test {
namespace {

class Presents : public GameTest {
 protected:
  Presents() {
    Boot();
    GameSave::OnGameStart();
    GameSave::GetInstance().mCurrentUserPref->TutorialIsPlayed = true;
  }
};

TEST_F(Presents, TheDrawGoesByItsThresholdsAndGivesNoLockedBooster) {
  // Index 0 still holds at 11641 and index 1 begins at 11642; the last index, 13, runs from 934808
  // to 1000000.
  for (const auto& [number, index] : {std::pair{0, 0}, {11641, 0}, {11642, 1}, {934808, 13}, {1000000, 13}}) {
    EXPECT_EQ(PresentManager::DetermineRandomSpecialRewardIndex(number), index) << number;
  }
  using enum BoosterTypeEnum;
  for (const auto& [rank, booster] : {std::pair{1, BlowingBrick}, {2, CleanColor}, {3, WrenchBoard}}) {
    // The rank is read at the call, so index 13 gives a different booster at each of these ranks.
    GameSave::GetInstance().mPlayerRank = rank;
    EXPECT_EQ(PresentManager::RewardOfIndex(13).BoosterType, booster);
  }
}

TEST_F(Presents, OneComesOnlyWithScoreTimeAndNetwork) {
  GameSave& save = GameSave::GetInstance();
  const auto comes = [] { return PresentManager::IsEligibleToCreatePresentBlock_v3().has_value(); };
  PresentManager::TrackRewardAdWatchedTimePiggyBank();
  save.mCurrentScore = 101;
  clocks::Skip(119);
  RunFrames();
  EXPECT_FALSE(comes());
  clocks::Skip(1);
  RunFrames();

  save.mCurrentScore = 100;
  EXPECT_FALSE(comes());
  save.mCurrentScore = 101;
  device::GetProfile().reachability = Reachability::NotReachable;
  EXPECT_FALSE(comes());
  device::GetProfile().reachability = Reachability::ReachableViaLocalAreaNetwork;
  EXPECT_TRUE(comes());
  // A granted present uses up its chance, so asking again at once is refused.
  EXPECT_FALSE(comes());
}

TEST_F(Presents, ThePopupComesOnceADayAndNotSoonAfterAnAd) {
  const auto comesNextDay = [] {
    clocks::Skip(24 * 3600 + 1);
    RunFrames();
    return PresentManager::DecideForPresentBlockPopup();
  };
  EXPECT_TRUE(PresentManager::DecideForPresentBlockPopup());
  EXPECT_FALSE(PresentManager::DecideForPresentBlockPopup());
  EXPECT_TRUE(comesNextDay());
  PresentManager::TrackVideoWatchForPresent();
  // 86401 seconds after the watch is still too soon; a second such skip, 172802 in total, is
  // enough.
  EXPECT_FALSE(comesNextDay());
  EXPECT_TRUE(comesNextDay());
}

}  // namespace
}  // namespace zambro::test
