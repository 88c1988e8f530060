/*
 * Starts reward effects on one stage object and steps the frames to check their timing and their
 * clean-up. Finished effects remove themselves, so an empty stage means that they have ended; idle
 * motions go on until they are switched off. Sixty frames make one second.
 */
#include <gmock/gmock.h>

#include "board_view/boosters/hammer.h"
#include "board_view/effects/compliment.h"
#include "board_view/effects/currency_fly.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "support/game_test.h"
#include "ui/motion/idle_motions.h"

namespace zambro::test {
namespace {

using ::testing::ElementsAre;

class RewardEffects : public GameTest {
 protected:
  RewardEffects() {
    Boot();
    mStage = SceneObject::Create("Stage");
  }

  // Gives back the length of the flight in seconds, and records each share in the order of
  // arrival.
  float Fly(int64_t amount) {
    return RFX4_CurrencyFlyCtrl::PlayGet(
        mStage, RFX4_CurrencyFlyCtrl::CurrencyType::Gold, amount, Vec3(0.f), Vec3(1.f),
        [this](int64_t share) { mShares.push_back(share); }, [this] { ++mFinishes; });
  }

  Ref<SceneObject> mStage;
  std::vector<int64_t> mShares;
  int mFinishes = 0;
};

TEST_F(RewardEffects, EveryShareArrivesThoughAnIconIsDestroyed) {
  EXPECT_EQ(Fly(0), 0.1f);
  // Ten icons carry 25 as 2 and 3 by turns, five pairs of 5. The flight of 2.4 s is the 144 frames
  // run below.
  EXPECT_FLOAT_EQ(Fly(25), 2.4f);
  ASSERT_EQ(mStage->Children().size(), 10);
  // The share of this icon is still in the list expected below, so no part of the amount is lost
  // with it.
  mStage->Children()[3]->Destroy();
  RunFrames(144);
  EXPECT_THAT(mShares, ElementsAre(2, 3, 2, 3, 2, 3, 2, 3, 2, 3));
  // Counts both flights together, the empty one included.
  EXPECT_EQ(mFinishes, 1);
  EXPECT_TRUE(mStage->Children().empty());
}

TEST_F(RewardEffects, AComplimentRisesAndGoesAndAnUnknownShapeMakesNothing) {
  EXPECT_FALSE(RFX4_COMPLIMENT::Create(mStage, 5));
  EXPECT_FALSE(RFX4_CoinRouteeCtrl::CreateShape(mStage, -1));
  const Ref<RFX4_COMPLIMENT> word = RFX4_COMPLIMENT::Create(mStage, COMPLIMENT::Great);
  // The word still stands after 57 frames and is gone after 63, which puts its end at about one
  // second.
  RunFrames(57);
  EXPECT_NEAR(word->GetTransform().Position().y, 0.05f, 0.005f);
  EXPECT_EQ(mStage->Children().size(), 1);
  RunFrames(6);
  EXPECT_TRUE(mStage->Children().empty());
}

TEST_F(RewardEffects, TheHammerFliesStrikesAndGoes) {
  Hammer2DBooster::CreateHammar(mStage, Vec3(0.f), {3.f, 0.f, 0.f});
  const Ref<SceneObject> hammer = mStage->Children().at(0);
  RunFrames(90);
  EXPECT_FLOAT_EQ(hammer->GetTransform().Position().x, 3.f);
  // The head shows once the hammer has reached its target.
  EXPECT_TRUE(hammer->Find("Head")->IsActiveInHierarchy());
  RunFrames(50);
  EXPECT_TRUE(mStage->Children().empty());
}

TEST_F(RewardEffects, IdleMotionsMoveAndComeBackToRest) {
  const Ref<SceneObject> bobbing = SceneObject::Create("Bob", mStage);
  RFX4_TweenUpDown::Create(bobbing, 0.5f, 0.f, {0.f, 4.f, 0.f});
  const Ref<SceneObject> wobbling = SceneObject::Create("Wobble", mStage);
  wobbling->GetTransform().SetLocalScale(Vec3(2.f));
  RFX4_TweenPudding::Do(wobbling);

  // Half a second, the bob's whole way up.
  RunFrames(30);
  EXPECT_NEAR(bobbing->GetTransform().LocalPosition().y, 4.f, 0.1f);
  RunFrames(42);
  // Far from the 2 it was given, so the return to 2 below shows that the rest scale was kept.
  EXPECT_NEAR(wobbling->GetTransform().LocalScale().x, 1.02f, 0.01f);

  // Hiding the parent is enough to put both back to rest.
  mStage->SetActive(false);
  RunFrames(10);
  EXPECT_EQ(bobbing->GetTransform().LocalPosition(), Vec3(0.f));
  EXPECT_EQ(wobbling->GetTransform().LocalScale(), Vec3(2.f));
}

}  // namespace
}  // namespace zambro::test
