/*
 * Plays board animations on a real board and checks that an interrupted queue still ends in a
 * consistent state. The cascade tests load a prepared game, let it run for a number of frames,
 * disturb it and compare the bricks on record with the board matrix once everything has settled.
 * The others call the static AnimationItemManager or single animation items directly, without a
 * cascade. Frame counts matter throughout, since they decide which step of an animation is hit.
 */
#include "board_view/queue/animation_queue.h"

#include "board_view/bricks/brick_widget.h"
#include "board_view/effects/trail_particle_player.h"
#include "board_view/queue/tween_items.h"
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
    // The restart comes first, and the prepared rows then go in as a saved game. The wait ends
    // when that saved game has been taken up, so frames counted afterwards start with the cascade
    // itself.
    RunScript("LevelManager.RestartGame()");
    Save().mSavedGameInProgress = SavedGame({"f.......", "ccccddd.", "....y..z", "aaaEEbbb"});
    RunUntil([] { return !Save().mSavedGameInProgress; });
  }

  static void ExpectSoundBoard() {
    Settle();
    // A brick lost or doubled by an interruption makes the two counts differ. They are compared
    // only after Settle, as the board is still changing while the queue runs.
    EXPECT_EQ(Save().mCurrentLevelBrickFeatureList.size(), board::Bricks(Save().mBoardMatrix).size());
  }

  // Once at each of several moments of the cascade: queued, running, resting, falling, rising.
  void InterruptCascadeWith(const std::function<void()>& interrupt) {
    // Each moment gets a fresh cascade, so damage from one interruption cannot hide or cause a
    // failure at the next.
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
    // Five frames pass while the board is inactive, so the queue has to cope with time going by
    // and not just with a quick switch off and on.
    mBoard->Owner().SetActive(false);
    RunFrames(5);
    mBoard->Owner().SetActive(true);
  });
}

TEST_F(AnimationQueue, ABrickWhoseTweenIsKilledStillLeaves) {
  Resume(SavedGame({"aaaabbbb"}));
  const Ref<SceneObject> brick = SlidePuzzle::FindBrickObject(Save().mBoardMatrix[0][0]);
  RunUntil(AnimationItemManager::GetIsAnimationInProgress);
  // Exactly one tween must be killed. With 0 the brick would not have been moving yet, and the
  // test would prove nothing.
  ASSERT_EQ(tween::Kill(brick->GetTransform()), 1);
  ExpectSoundBoard();
}

TEST_F(AnimationQueue, AShowHoldsBackWhatWaitsAndAHighlightLingers) {
  struct Item : AnimationItemManager::AnimationItem {
    void PlayAnimation() override { ++mPlays; }
    int mPlays = 0;
  };
  const auto item = std::make_shared<Item>();
  // The show is added twice and removed once, and that single removal is enough to let the waiting
  // item through later on.
  AnimationItemManager::AddBoosterAnimation(AnimationTypeEnum::HighlightRow);
  AnimationItemManager::AddBoosterAnimation(AnimationTypeEnum::HighlightRow);
  AnimationItemManager::Enqueue(item);
  AnimationItemManager::RemoveBoosterAnimation(AnimationTypeEnum::HighlightRow);

  // The item is still held back 28 frames after the removal and has played after 34. At 60 frames
  // a second the highlight therefore lingers for something between 0.47 and 0.57 seconds.
  RunFrames(28);
  AnimationItemManager::DoUpdateProgress();
  EXPECT_EQ(item->mPlays, 0);
  RunFrames(6);
  AnimationItemManager::DoUpdateProgress();
  EXPECT_EQ(item->mPlays, 1);
}

TEST_F(AnimationQueue, ADescriptorRunsOnceHoweverOftenItStartsAndItsTwinRunsBeside) {
  const auto fall = std::make_shared<const AnimationItemDescr>(
      AnimationItemDescr{.mID = 5, .mAnimTypeEnum = AnimationTypeEnum::FallFreeBricks});
  // The twin has the same id and type but is an object of its own, so it counts as a second
  // running entry.
  const auto twin = std::make_shared<const AnimationItemDescr>(*fall);
  // Drops what has been logged so far, because the checks below expect exact lists of notes.
  mLog.Take();
  AnimationItemManager::StartPlay(fall);
  AnimationItemManager::StartPlay(fall);
  AnimationItemManager::StartPlay(twin);

  // Three starts have left two entries, as the repeated start of the same descriptor adds none.
  // The first Stop ends one of them. The second, again given `fall`, ends the twin by its equal id
  // and type, so the last Stop finds nothing and logs that.
  AnimationItemManager::Stop(fall);
  RunFrames(10);
  EXPECT_TRUE(AnimationItemManager::GetIsAnimationInProgress());
  AnimationItemManager::Stop(fall);
  RunFrames(10);
  EXPECT_FALSE(AnimationItemManager::GetIsAnimationInProgress());
  EXPECT_THAT(mLog.TakeNotes(), ::testing::IsEmpty());
  AnimationItemManager::Stop(twin);
  RunFrames(10);
  EXPECT_THAT(mLog.TakeNotes(),
              ::testing::ElementsAre("Stop method could not found id: 5 of type FallFreeBricks"));
}

TEST_F(AnimationQueue, AnItemPlayedAgainFirstCompletesWhatItStillRuns) {
  const Ref<SceneObject> brick = SceneObject::Create("Brick", mBoard->BrickGrid);
  const auto item = std::make_shared<AnimationItemScaleTo>(Vec3(2.f), 1.f);
  item->SetTarget(*brick);
  item->PlayAnimation();
  RunFrames(20);
  // The first play must still be under way here, or the second would have nothing to complete.
  ASSERT_LT(brick->GetTransform().LocalScale().x, 2.f);

  item->PlayAnimation();
  // No frame has run since the second call, so the jump to the full scale happens inside
  // PlayAnimation.
  EXPECT_EQ(brick->GetTransform().LocalScale(), Vec3(2.f));
  // 70 frames outlast the one second of the second play, which starts at 2 and ends at 2.
  RunFrames(70);
  EXPECT_EQ(brick->GetTransform().LocalScale(), Vec3(2.f));
}

TEST_F(AnimationQueue, AMoveItemPlayedAgainIsKeptOnceForItsNextUse) {
  const Ref<SceneObject> brick = SceneObject::Create("Brick", mBoard->BrickGrid);
  const auto item = AnimationItemMoveBy::Create({0.f, 10.f, 0.f}, 0.5f);
  item->SetTarget(*brick);
  item->PlayAnimation();
  RunFrames(10);
  item->PlayAnimation();
  // By now both plays of half a second, or 30 frames, are over and the item is back for reuse.
  RunFrames(60);

  // Both results are held at the same time. Had the item been put back once for each play, the two
  // calls would return the same object and two bricks would share it.
  const auto first = AnimationItemMoveBy::Create({}, 1.f);
  const auto second = AnimationItemMoveBy::Create({}, 1.f);
  EXPECT_EQ(first, item);
  EXPECT_NE(second, item);
}

TEST_F(AnimationQueue, ADeathLeavesTheNextUseOfItsObjectAlone) {
  Resume(SavedGame({"aa......", "bbb.....", "cccc....", "dddd...."}));
  Settle();
  const Ref<BrickWidget> brick = SlidePuzzle::FindBrickWidget(Save().mBoardMatrix[3][0]);
  const size_t children = brick->Owner().ChildCount();
  const auto effect = PrefabPoolExtensions::Spawn<RFX4_TrailParticlePlayer>(
      brick->Owner(), "addons/plumos/GoalExplodeParticle");
  effect->DeadToGreenRecycle(1.f);
  // The effect's recycling and the brick's death are both set for a second ahead, so after ten
  // frames they are still pending when the skin changes.
  brick->BrickExplodeForDead(0.f, 1.f, false);
  RunFrames(10);

  RunScript("LevelManager.SwitchSkin() LevelManager.SwitchSkin()");
  // The cell must have got the same widget back. Otherwise the pending death could not touch an
  // object in its next use, and the checks below would say nothing.
  ASSERT_EQ(SlidePuzzle::FindBrickWidget(Save().mBoardMatrix[3][0]), brick);
  EXPECT_LE(brick->Owner().ChildCount(), children);
  EXPECT_FALSE(effect->Owner().IsActiveSelf());
  // 90 frames go past the one-second delays, so a leftover action would strike the reused brick
  // before the board is checked.
  RunFrames(90);
  ExpectSoundBoard();
}

}  // namespace
}  // namespace zambro::test
