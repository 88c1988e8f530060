/*
 * Feeds goal tables to the game and follows the counts from the table through a resumed save to
 * the items that fly to the goal slots. Goals count bricks, not cells.
 */
#include "puzzle/board/board_test.h"
#include "puzzle/goals/collect_goal_helper.h"
#include "support/table_rows.h"

namespace zambro::test {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

class Goals : public BoardTest {
 protected:
  // The goal list is built from the table, so it has to be initialised after each load.
  static void UseGoalRows(const std::string& rows) {
    LoadTable("collect_list", "id\tGoalArgs\tWeight\n" + rows);
    CollectGoalHelper::InitGoalsDataList();
  }
};

// Row 1 has a negative weight and must not come up in 20 draws. Of row 2, the first Red and Candle
// survive; the repeated, misspelt, zero and non-numeric entries are dropped.
TEST_F(Goals, BadEntriesAndWeightsAreSkipped) {
  UseGoalRows("1\tPink 1\t-5\n2\tRed 3#Red 9#blue 2#Green  2#Bag 0#Pink x#None 1#Candle 4\t1\n");
  for (int i = 0; i < 20; ++i) ASSERT_EQ(CollectGoalHelper::GetCollectExcelForGoal(), 2);
  Load();
  EXPECT_THAT(CollectGoalHelper::mCollectGoalsDic,
              ElementsAre(Pair(CollectGoal::Red, 3), Pair(CollectGoal::Candle, 4)));

  Save().mHandRecordingMode = true;
  RunScript("LevelManager.ResetCollectGoal() assert(LevelManager.GetCollectIdForGoal() == 0)");
  EXPECT_FALSE(mGoals->CanBeCollectGoal(CollectGoal::Red));
}

TEST_F(Goals, AnySaveAfterAResumeKeepsTheProgress) {
  UseGoalRows("7\tBlue 9#Red 8\t1\n");
  GameInProgress game = SavedGame({"c.......", "a..b...."});
  game.CollectIdForGoal = 7;
  game.NumberOfCollectIdForGoal = "Mauve 1#Red 3#Green##Blue 5";
  Resume(game);
  // The saved numbers are what was collected: Blue needs 9 and has 5, which leaves 4.
  EXPECT_EQ(mGoals->Goal1->mCountLeft, 4);

  ASSERT_TRUE(Save().SaveGameProgress());
  EXPECT_EQ(GameSave::LoadGameInProgress()->CollectIdForGoal, 7);
  EXPECT_EQ(GameSave::LoadGameInProgress()->NumberOfCollectIdForGoal, "Red 3#Blue 5");
}

TEST_F(Goals, TheLastArrivalCompletesThemOnce) {
  UseGoalRows("7\tBlue 2\t1\n");
  Resume(SavedGame({"aaabbbcc"}));
  // The goal counts as reached while the items still fly; the slot's own count falls only as they
  // arrive.
  RunUntil([this] { return mGoals->IsCollectGoalsReached(); });
  EXPECT_EQ(CountEvents("ZAMBRO_GOAL_COMPLETE"), 0);

  RunUntil([this] { return mGoals->Goal1->mCountLeft == 0; });
  RunFrames(120);
  EXPECT_EQ(CountEvents("ZAMBRO_GOAL_COMPLETE"), 1);
  EXPECT_EQ(mBoard->EffectParentCtrl->ChildCount(), 0U);
}

TEST_F(Goals, AThirdGoalIsCountedWithoutAnItem) {
  UseGoalRows("7\tRed 1#Pink 1#Blue 5\t1\n");
  Resume(SavedGame({"aaaabbbb"}));
  // Blue is third and has no slot, yet two bricks take it from 5 to 3.
  RunUntil([this] { return mGoals->GetLeftCountForGoal(CollectGoal::Blue) == 3; });
  EXPECT_EQ(mBoard->EffectParentCtrl->ChildCount(), 0U);
}

}  // namespace
}  // namespace zambro::test
