#include "board_view/queue/animation_queue.h"

#include "board_view/bricks/brick_widget.h"
#include "board_view/effects/trail_particle_player.h"
#include "platform/scene/transform.h"
#include "platform/tween/tween.h"
#include "puzzle/board/board_test.h"
#include "resources/pools/prefab_pool_extensions.h"

namespace zambro::test {
namespace {

class AnimationQueue : public BoardTest {
 protected:
  // A blast, a fall, a second clear, and then the rows that refill the board.
  void StartCascade() {
    RunScript("LevelManager.RestartGame()");
    Save().mSavedGameInProgress = SavedGame({"f.......", "ccccddd.", "....y..z", "aaaEEbbb"});
    RunUntil([] { return !Save().mSavedGameInProgress; });
  }

  static void ExpectSoundBoard() {
    Settle();
    EXPECT_EQ(Save().mCurrentLevelBrickFeatureList.size(), board::Bricks(Save().mBoardMatrix).size());
  }

  // Once at each of several moments of the cascade: queued, running, resting, falling, rising.
  void InterruptCascadeWith(const std::function<void()>& interrupt) {
    for (const int frames : {1, 2, 20, 46, 52, 60, 62, 70, 95, 130}) {
      SCOPED_TRACE(frames);
      StartCascade();
      RunFrames(frames);
      interrupt();
      ExpectSoundBoard();
    }
  }
};

TEST_F(AnimationQueue, ASkinSwitchAtAnyMomentLeavesEveryBrickInItsPlace) {
  InterruptCascadeWith([] { RunScript("LevelManager.SwitchSkin()"); });
}

TEST_F(AnimationQueue, HidingTheBoardAtAnyMomentLeavesEveryBrickInItsPlace) {
  InterruptCascadeWith([this] {
    mBoard->Owner().SetActive(false);
    RunFrames(5);
    mBoard->Owner().SetActive(true);
  });
}

TEST_F(AnimationQueue, ABrickWhoseTweenIsKilledStillLeaves) {
  Resume(SavedGame({"aaaabbbb"}));
  const Ref<SceneObject> brick = SlidePuzzle::FindBrickObject(Save().mBoardMatrix[0][0]);
  RunUntil(AnimationItemManager::GetIsAnimationInProgress);
  ASSERT_EQ(tween::Kill(brick->GetTransform()), 1);
  ExpectSoundBoard();
}

TEST_F(AnimationQueue, AShowHoldsBackWhatWaitsAndAHighlightLingers) {
  struct Item : AnimationItemManager::AnimationItem {
    void PlayAnimation() override { ++mPlays; }
    int mPlays = 0;
  };
  const auto item = std::make_shared<Item>();
  AnimationItemManager::AddBoosterAnimation(AnimationTypeEnum::HighlightRow);
  AnimationItemManager::AddBoosterAnimation(AnimationTypeEnum::HighlightRow);
  AnimationItemManager::Enqueue(item);
  AnimationItemManager::RemoveBoosterAnimation(AnimationTypeEnum::HighlightRow);

  RunFrames(28);
  AnimationItemManager::DoUpdateProgress();
  EXPECT_EQ(item->mPlays, 0);
  RunFrames(6);
  AnimationItemManager::DoUpdateProgress();
  EXPECT_EQ(item->mPlays, 1);
}

TEST_F(AnimationQueue, ADeathLeavesTheNextUseOfItsObjectAlone) {
  Resume(SavedGame({"aa......", "bbb.....", "cccc....", "dddd...."}));
  Settle();
  const Ref<BrickWidget> brick = SlidePuzzle::FindBrickWidget(Save().mBoardMatrix[3][0]);
  const size_t children = brick->Owner().ChildCount();
  const auto effect = PrefabPoolExtensions::Spawn<RFX4_TrailParticlePlayer>(
      brick->Owner(), "addons/plumos/GoalExplodeParticle");
  effect->DeadToGreenRecycle(1.f);
  brick->BrickExplodeForDead(0.f, 1.f, false);
  RunFrames(10);

  RunScript("LevelManager.SwitchSkin() LevelManager.SwitchSkin()");
  ASSERT_EQ(SlidePuzzle::FindBrickWidget(Save().mBoardMatrix[3][0]), brick);
  EXPECT_LE(brick->Owner().ChildCount(), children);
  EXPECT_FALSE(effect->Owner().IsActiveSelf());
  RunFrames(90);
  ExpectSoundBoard();
}

}  // namespace
}  // namespace zambro::test
