/*
 * Plays clips on a small mage built from JSON and checks what they do to transforms, active flags
 * and sprite colours as game time passes. The fixture instantiates the template, and a test picks
 * a state by trigger, name or hash, lets frames run and reads the bones back. Curves are also
 * tested alone, without a scene. Bad clip and controller data must be refused while parsing,
 * before an animator sees it.
 */
#include "platform/animation/animator.h"

#include <limits>

#include <gmock/gmock.h>

#include "platform/animation/animation_clip.h"
#include "platform/assets/asset_reader.h"
#include "platform/assets/object_template.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/serial/fields.h"
#include "support/engine_test.h"

namespace zambro::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr float kNear = 1e-3f;

// The wave state lasts one second and goes on to rest, whose blend of 0.5 is the time the pose
// takes to get there. The track for Missing names no child, so playing wave also shows that such a
// track does not stop the others. The keys of hop hold a time, x and y, which leaves the object
// its z of 7.
constexpr const char* kMage = R"({
  "components": [{"type": "Animator", "mController": {"type": "AnimatorController", "mStates": [
    {"name": "rest", "triggers": ["Normal"], "blend": 0.5},
    {"name": "wave", "triggers": ["Wave"], "next": "rest", "clip": {"type": "AnimationClip", "mTracks": [
      {"path": "Arm", "property": "Rotation", "ease": "Linear", "keys": [[0, 0], [1, -90]]},
      {"path": "Arm/Hand", "property": "Active", "keys": [[0, 1], [0.8, 0]]},
      {"path": "Missing", "property": "X", "keys": [[0, 1]]}]}},
    {"name": "hop", "clip": {"type": "AnimationClip", "mLoop": true, "mTracks": [
      {"property": "Position", "keys": [[0, 0, 0], [0.5, 0, 8], [1, 0, 0]]}]}}]}}],
  "position": [0, 0, 7],
  "children": [{"name": "Arm", "children": [{"name": "Hand", "position": [10, 0]}]}]})";

class AnimatorTest : public EngineTest {
 protected:
  // The track text goes between the brackets as it stands, so a caller can pass several tracks
  // parted by commas, as the dim clip does.
  static AssetPtr<AnimationClip> Clip(const std::string& name, const std::string& track) {
    return AssetCast<AnimationClip>(
        ParseAsset(name, R"({"type": "AnimationClip", "mTracks": [)" + track + "]}"));
  }
  // Brings the angle into -180 to 180, as a turn of -90 may be read back as 270: the remainder of
  // 270 by 360 is -90.
  float ArmAngle() const { return std::remainder(mAnimator->FindBone("Arm")->LocalEulerAngles().z, 360.f); }

  // Members are initialised in the order they are declared, so the mage must stay ahead of the
  // animator that is looked up on it.
  Ref<SceneObject> mMage = ParseTemplate("Mage", kMage)->Instantiate();
  Ref<Animator> mAnimator = mMage->GetComponent<Animator>();
};

TEST(CurveTest, FollowsItsTangentsAndHoldsItsEnds) {
  constexpr float kStep = std::numeric_limits<float>::infinity();
  // A key is time, value, incoming and outgoing tangent, given out of order here. At time 1,
  // halfway from 0 to 2, the cubic gives 0.5 * 1 + 0.125 * 2 * 4 + 0.5 * 3 = 3. The infinite
  // tangent holds 3 until time 3.
  const Curve curve({{2.f, 3.f, 0.f, kStep}, {0.f, 1.f, 0.f, 4.f}, {3.f, 9.f}});
  for (const Vec2 point : {Vec2{-1, 1}, {1, 3}, {0.5f, 2.4375f}, {2.9f, 3}, {3, 9}, {8, 9}}) {
    EXPECT_FLOAT_EQ(curve.Evaluate(point.x), point.y) << point.x;
  }
  // A steep rise before an almost flat stretch is where a smoothed curve could easily swing above
  // 1.
  const Vec2 points[] = {{0.f, 0.f}, {0.1f, 0.99f}, {1.f, 1.f}};
  for (int step = 0; step < 20; ++step) EXPECT_LE(Curve::Smooth(points).Evaluate(step / 20.f), 1.f);
}

TEST_F(AnimatorTest, ATriggerPlaysAStateWhichThenBlendsBackToRest) {
  EXPECT_THAT(mAnimator->Triggers(), ElementsAre("Normal", "Wave"));
  // A trigger waits for the next frame, so one that is reset before then starts nothing.
  mAnimator->SetTrigger("Wave");
  mAnimator->ResetTrigger("Wave");
  RunFrames();
  EXPECT_EQ(mAnimator->CurrentName(), "rest");

  const Ref<Transform> hand = mAnimator->FindBone("Hand");
  mAnimator->SetTrigger("Wave");
  RunSeconds(0.5f);
  // Half of wave turns the arm to -45 degrees, and the hand is 10 units out: 10 * sin(-45) =
  // -7.071.
  EXPECT_NEAR(hand->Position().y, -7.071f, kNear);
  EXPECT_TRUE(hand->Owner().IsActiveSelf());
  RunSeconds(0.5f);
  EXPECT_FALSE(hand->Owner().IsActiveSelf());
  RunSeconds(0.25f);
  // Halfway through the blend the arm is halfway back from -90, and the hand, which rest does not
  // animate, is active again.
  EXPECT_NEAR(ArmAngle(), -45.f, 0.01f);
  EXPECT_TRUE(hand->Owner().IsActiveSelf());
  RunSeconds(0.25f);
  EXPECT_NEAR(ArmAngle(), 0.f, kNear);
  EXPECT_FALSE(mAnimator->IsPlaying());
}

TEST_F(AnimatorTest, LoopsAtItsSpeedUnlessToldNotTo) {
  mAnimator->SetSpeed(2.f);
  ASSERT_TRUE(mAnimator->Play(Animator::NameHash("Base Layer.hop")));
  // At speed 2 this is 1.5 seconds of clip, which wraps to 0.5, the top of the hop.
  RunSeconds(0.75f);
  EXPECT_NEAR(glm::distance(mMage->GetTransform().LocalPosition(), {0.f, 8.f, 7.f}), 0.f, kNear);
  mAnimator->Rebind();
  EXPECT_EQ(mMage->GetTransform().LocalPosition().y, 0.f);

  mAnimator->Play("hop", false);
  // The speed does not shorten the reported length, though half a second is now enough to play the
  // clip to its end.
  EXPECT_EQ(mAnimator->CurrentLength(), 1.f);
  RunSeconds(0.5f);
  EXPECT_FALSE(mAnimator->IsPlaying());
  EXPECT_FALSE(mAnimator->Play("fly"));
  EXPECT_THAT(TakeEngineProblems(), ElementsAre(HasSubstr("fly")));
}

TEST_F(AnimatorTest, BeginsAnewWhenReactivatedAndOutlivesItsBones) {
  mAnimator->Play("wave");
  RunSeconds(0.5f);
  mMage->SetActive(false);
  mMage->SetActive(true);
  RunFrames();
  EXPECT_NEAR(ArmAngle(), 0.f, kNear);

  mAnimator->Play("wave");
  // The clip still has tracks for the arm and its hand, and must run through to rest without them.
  mMage->Find("Arm")->Destroy();
  RunSeconds(2.f);
  EXPECT_EQ(mAnimator->CurrentName(), "rest");
}

TEST_F(AnimatorTest, AddedClipsLeaveTheirLastValuesAndTintRenderers) {
  const Ref<SpriteRenderer> lamp = mMage->AddComponent<SpriteRenderer>();
  mAnimator->SetController(nullptr);
  mAnimator->AddClip(Clip("grow", R"({"property": "Scale", "keys": [[0, 1], [0.1, 3]]})"));
  mAnimator->AddClip(Clip("dim", R"({"property": "Color", "keys": [[0, 1, 0, 0]]},
                                    {"property": "Alpha", "keys": [[0, 1], [0.1, 0.5]]})"));
  // Playing dim must not undo the scale that grow left. A single scale value stands for all three
  // axes.
  for (const char* name : {"grow", "dim"}) {
    mAnimator->Play(name);
    RunSeconds(0.1f);
  }
  EXPECT_EQ(mMage->GetTransform().LocalScale(), Vec3(3.f));
  EXPECT_EQ(lamp->GetColor(), (Color{1.f, 0.f, 0.f, 0.5f}));
}

TEST_F(AnimatorTest, RefusesBadData) {
  // In turn: no keys, a key without a time, one value for a position, keys of unequal width, and
  // times that go backwards.
  for (const char* keys : {"[]", "[[]]", "[[0, 1]]", "[[0, 1, 2], [1, 1, 2, 3]]", "[[1, 0, 0], [0, 0, 0]]"}) {
    EXPECT_THROW(Clip("bad", std::string(R"({"property": "Position", "keys": )") + keys + "}"), DataError)
        << keys;
  }
  EXPECT_THROW(
      ParseAsset("bad", R"({"type": "AnimatorController", "mStates": [{"name": "a", "next": "b"}]})"),
      DataError);
}

}  // namespace
}  // namespace zambro::test
