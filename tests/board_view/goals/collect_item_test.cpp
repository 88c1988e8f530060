/*
 * Sends goal items from board cells to their slots and checks the order in which they leave, their
 * arrival and what a restart drops. A slot's count falls only as items arrive, so tests first run
 * frames until the effect parent is empty. The fixture's table sets each goal to 9, and the
 * expected counts follow from that.
 */
#include "board_view/goals/collect_item.h"

#include "board_view/goals/collect_manager.h"
#include "platform/render/sprite_renderer.h"
#include "puzzle/board/board_test.h"
#include "puzzle/goals/collect_goal_helper.h"
#include "support/table_rows.h"

namespace zambro::test {
namespace {

class GoalItems : public BoardTest {
 protected:
  GoalItems() {
    // The goal list is built from this table and the game is loaded after it, so the three steps
    // keep this order.
    LoadTable("collect_list", "id\tGoalArgs\tWeight\n7\tBlue 9#Red 9#Pink 9\t1\n");
    CollectGoalHelper::InitGoalsDataList();
    Load();
  }

  static Ref<CollectItemUi> Send(CollectGoal goal, BlockPoint cell) {
    return CollectManager::GetCollectItem(goal, cell, Vec3(0.f, -0.5f, 0.f));
  }

  void AwaitArrivals() const {
    RunUntil([this] { return mBoard->EffectParentCtrl->ChildCount() == 0; });
  }
};

TEST_F(GoalItems, ThoseOfOneFrameAndSlotLeaveAsAWave) {
  const auto upper = Send(CollectGoal::Blue, {4, 2});
  const auto lower = Send(CollectGoal::Blue, {4, 1});
  const auto left = Send(CollectGoal::Blue, {2, 3});
  const auto red = Send(CollectGoal::Red, {7, 0});
  EXPECT_FALSE(Send(CollectGoal::Pink, {0, 0}));  // It has no slot.
  // The delays are read after a frame, when all items sent in the same one are known.
  RunFrames();

  const auto delays = [](Ref<CollectItemUi> item) { return std::pair(item->mXDelay, item->mYDelay); };
  // The first delay counts columns from the leftmost item of the slot, 4 - 2 = 2. The second
  // counts from the lowest item in the same column, 2 - 1 = 1, so the item alone in column 2 has 0
  // although it lies higher. Red has a slot of its own and starts from 0.
  EXPECT_EQ(delays(upper), std::pair(2, 1));
  EXPECT_EQ(delays(lower), std::pair(2, 0));
  EXPECT_EQ(delays(left), std::pair(0, 0));
  EXPECT_EQ(delays(red), std::pair(0, 0));
  EXPECT_EQ(upper->CollectSpriteRenderer->SortingOrder(), 2351);

  AwaitArrivals();
  EXPECT_EQ(upper->CollectSpriteRenderer->SortingOrder(), 49);
  // Three of the nine blue ones have arrived, and one red.
  EXPECT_EQ(mGoals->Goal1->mCountLeft, 6);
  EXPECT_EQ(mGoals->Goal2->mCountLeft, 8);
}

TEST_F(GoalItems, TheyReachTheSlotWithAMissingOrMalformedCurve) {
  // No row for the curve, a row without values, and a row whose values cannot all be read.
  for (const std::string row : {"", "100006\t\n", "100006\t0,x#1\n"}) {
    SCOPED_TRACE(row);
    LoadTable("curve_list", "id\tValues\n" + row);
    const auto item = Send(CollectGoal::Blue, {0, 0});
    Vec3 last{};
    RunUntil([&] {
      // Recorded only while the item runs, so the last value is its place just before it ended.
      if (item->IsRunning()) last = item->GetTransform().Position();
      return !item->IsRunning();
    });
    EXPECT_LT(glm::distance(last, mGoals->Goal1->GetTransform().Position()), 0.01f);
  }
  // One item for each of the three rows: 9 - 3.
  EXPECT_EQ(mGoals->Goal1->mCountLeft, 6);
}

TEST_F(GoalItems, NeitherAnItemNorItsBurstReachesTheNextGame) {
  RunFrames(20);
  Send(CollectGoal::Blue, {0, 0});
  AwaitArrivals();
  // The child is the burst of the first arrival, still there when the second item sets out.
  ASSERT_EQ(mGoals->Goal1->Owner().ChildCount(), 1U);
  Send(CollectGoal::Blue, {0, 0});
  RunFrames(5);

  RunScript("LevelManager.RestartGame()");
  // Long enough for an item that outlived the restart to arrive and lower the count.
  RunFrames(180);
  EXPECT_EQ(mGoals->Goal1->mCountLeft, 9);
  EXPECT_EQ(mGoals->Goal1->Owner().ChildCount(), 0U);
  EXPECT_EQ(mBoard->EffectParentCtrl->ChildCount(), 0U);
}

}  // namespace
}  // namespace zambro::test
