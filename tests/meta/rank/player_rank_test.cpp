#include "meta/rank/player_rank.h"

#include <gmock/gmock.h>

#include "core/save/game_save.h"
#include "desktop/analytics_stand_in.h"
#include "support/game_test.h"
#include "support/table_rows.h"

namespace zambro::test {
namespace {

class PlayerRank : public GameTest {
 protected:
  PlayerRank() {
    Boot();
    // Rank 4 has no row, and the cases show it asking 50 points: 49 + 1 reaches rank 5.
    LoadTable("rank_list", "id\tEXP\n1\t30\n2\t4\n3\t60\n5\t0\n");
  }

  const std::shared_ptr<AnalyticsStandIn> mAnalytics = AnalyticsStandIn::Install();
};

AnalyticsEvent Gained(const char* points) { return {"PlayerAddExp", {{"exp", points}}}; }
AnalyticsEvent RoseTo(const char* rank) { return {"PlayerLevelUp", {{"id", rank}}}; }

TEST_F(PlayerRank, AGameAddsItsLevelAndRaisesAtMostOneRank) {
  using RankAndXp = std::pair<int32_t, int32_t>;
  struct Case {
    RankAndXp before;
    int32_t level, score, gain;
    RankAndXp after;
    AnalyticsEvent event;
  };
  // The gain is the level, held to 15, and zero below a score of 25. In the fifth case 29 + 12 =
  // 41 passes the 30 of rank 1 and leaves 11, which stays at rank 2 although that rank asks 4.
  const std::vector<Case> cases{
      {{0, 0}, 9, 24, 0, {1, 0}, Gained("0")},      {{0, 0}, 9, 25, 9, {1, 9}, Gained("9")},
      {{1, 14}, 40, 99, 15, {1, 29}, Gained("15")}, {{1, 15}, 40, 99, 15, {2, 0}, RoseTo("2")},
      {{1, 29}, 12, 99, 12, {2, 11}, RoseTo("2")},  {{3, 55}, 12, 99, 12, {4, 7}, RoseTo("4")},
      {{4, 48}, 1, 99, 1, {4, 49}, Gained("1")},    {{4, 49}, 1, 99, 1, {5, 0}, RoseTo("5")},
  };
  GameSave& save = GameSave::GetInstance();
  for (const Case& game : cases) {
    SCOPED_TRACE(&game - cases.data());
    std::tie(save.mPlayerRank, save.mCurrentXP) = game.before;
    int32_t gain = -1;
    const int32_t result = RankGainXPCtrl::SaveCurrentXP(game.level, game.score, gain);

    EXPECT_EQ(gain, game.gain);
    EXPECT_EQ(RankAndXp(save.mPlayerRank, save.mCurrentXP), game.after);
    // The result is the new points, or zero when the rank rose.
    EXPECT_EQ(result, game.event.name == "PlayerAddExp" ? game.after.second : 0);
    // The last values keep the state from before the game, with rank 0 counted as 1.
    EXPECT_EQ(RankAndXp(RankGainXPCtrl::mLastRankValue, RankGainXPCtrl::mLastXPValue),
              RankAndXp(std::max(game.before.first, 1), game.before.second));
    // The exchange empties the record, so the next case sees its own event alone.
    EXPECT_THAT(std::exchange(mAnalytics->mEvents, {}), ::testing::ElementsAre(game.event));
  }
}

TEST_F(PlayerRank, ProgressIsAShareOfTheThresholdAndFullForOneOfZero) {
  EXPECT_EQ(RankGainXPCtrl::CalculateXpPercentInCurrentRank(2, 6), 1.5f);
  EXPECT_EQ(RankGainXPCtrl::CalculateXpPercentInCurrentRank(4, 25), 0.5f);
  EXPECT_EQ(RankGainXPCtrl::CalculateXpPercentInCurrentRank(5, 0), 1.f);
}

}  // namespace
}  // namespace zambro::test
