/*
 * Runs tweens and coroutine motions for a set time or number of frames and compares the object
 * with where it should be by then. Tweens are started directly on mObject, whereas routines run on
 * mHost through Start, so that they outlive the object they move. The tests care mostly for what
 * happens between motions: restarting, running side by side, pausing, and losing the object
 * halfway.
 */
#include <array>
#include <utility>

#include "platform/device/clock.h"
#include "platform/render/sprite_renderer.h"
#include "platform/widgets/widget.h"
#include "support/engine_test.h"
#include "ui/motion/motions.h"
#include "ui/motion/rotate_2d.h"
#include "ui/motion/tween_effects.h"

namespace zambro::test {
namespace {

// Maps progress to itself, so expected places can be worked out from the elapsed share of the
// duration.
Curve Straight() { return Curve::Linear(std::array{Vec2(0.f), Vec2(1.f)}); }

class UiMotionTest : public EngineTest {
 protected:
  RoutineHandle Start(Routine routine) const {
    return mHost->GetTransform().StartRoutine(std::move(routine));
  }
  float DistanceTo(Vec3 point) const { return glm::distance(mTransform->Position(), point); }
  float Angle() const { return mTransform->LocalEulerAngles().z; }

  Ref<SceneObject> mHost = SceneObject::Create("Host");
  Ref<SceneObject> mObject = SceneObject::Create("Object");
  Ref<Transform> mTransform = mObject->GetTransform();
};

TEST_F(UiMotionTest, PopsNeverStack) {
  DOTweenExtension::DOPopScale(mObject, 2.f);
  RunSeconds(0.25f);
  // Begins while the object is enlarged. The peak must again be 2 and the end 1, so the pop may
  // not take the current scale as its base.
  DOTweenExtension::DOPopScale(mObject, 2.f);
  RunSeconds(0.25f);
  EXPECT_FLOAT_EQ(mTransform->LocalScale().x, 2.f);
  RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(mTransform->LocalScale().x, 1.f);
  EXPECT_EQ(tween::ActiveCount(), 0U);
}

TEST_F(UiMotionTest, AnInterruptedFlashStillReturnsToTheFirstColour) {
  const Ref<Widget> widget = mObject->AddComponent<Widget>();
  int ends = 0;
  DOTweenExtension::DOHittedColor(widget, Color::Black());
  RunSeconds(0.25f);
  EXPECT_EQ(widget->GetColor(), Color::Black());
  // Starts while the widget is black. Taking that as the colour to return to would leave it black
  // for good.
  DOTweenExtension::DOHittedColor(widget, Color::Black(), {mHost, [&ends] { ++ends; }});
  RunSeconds(0.6f);
  EXPECT_EQ(widget->GetColor(), Color::White());
  EXPECT_EQ(ends, 1);
}

TEST_F(UiMotionTest, EachBounceKeepsItsOwnPath) {
  mHost->GetTransform().SetLocalPosition({100.f, 0.f, 0.f});
  DOTweenExtension::Bounce(mObject, 10.f, 2, 1.f);
  // With a path shared between calls, mObject would be drawn to x 100 or to the height of 50.
  DOTweenExtension::Bounce(mHost, 50.f, 2, 1.f);
  RunSeconds(0.25f);
  EXPECT_EQ(mTransform->Position().x, 0.f);
  EXPECT_NEAR(mTransform->Position().y, 9.5f, 0.5f);
}

TEST_F(UiMotionTest, TheEndlessShakeRepeatsUntilItsObjectIsGone) {
  DOTweenExtension::DOShakePunch(mObject);
  // One round of 2.2 seconds and 0.2 into the next, where a shake that does not repeat would be at
  // rest.
  RunSeconds(2.2f + 0.2f);
  EXPECT_NEAR(Angle(), 5.f, 0.5f);
  EXPECT_NEAR(mTransform->LocalPosition().y, 0.19f, 0.02f);
  mObject->Destroy();
  RunFrames(2);
  EXPECT_EQ(tween::ActiveCount(), 0U);
}

TEST_F(UiMotionTest, CurvesPassTheirPointsEvenWhileGameTimeStandsStill) {
  // Scaled time stands still from here on, so the motions have to run on unscaled time.
  clocks::SetTimeScale(0.f);
  RunFrames();
  Start(AutoMotionExtensions::Circle2DToGlobal(mTransform, 10.f, 1.f, 1.f, Straight(), true, 0.f));
  // Start takes the first step itself, so this makes 15 of 60 steps: a quarter of the circle of
  // radius 10 about (10, 0).
  RunFrames(14);
  EXPECT_LT(DistanceTo({10.f, 10.f, 0.f}), 0.01f);
  EXPECT_NEAR(Angle(), 87.f, 0.1f);
  RunFrames(50);
  EXPECT_EQ(mTransform->Position(), Vec3(0.f));

  Start(AutoMotionExtensions::CurveToGlobal(mTransform, {0.f, 8.f, 0.f}, {8.f, 0.f, 0.f}, 1.f, Straight()));
  // Halfway, the quadratic curve is at 0.25 * (0, 0) + 0.5 * (0, 8) + 0.25 * (8, 0) = (2, 4).
  RunFrames(29);
  EXPECT_LT(DistanceTo({2.f, 4.f, 0.f}), 0.01f);
  RunFrames(35);
  EXPECT_EQ(mTransform->Position(), Vec3(8.f, 0.f, 0.f));
}

TEST_F(UiMotionTest, MotionsOfADestroyedObjectEndSilently) {
  const Ref<SpriteRenderer> renderer = mObject->AddComponent<SpriteRenderer>();
  const Vec3 far(9.f);
  // The host survives, so the routines have to notice the loss themselves. Nine seconds keep them
  // from simply running out.
  const std::array motions{
      Start(AutoMotionExtensions::MoveTo(mTransform, far, 9.f)),
      Start(AutoMotionExtensions::Shake(mTransform, 1.f, 9.f)),
      Start(AutoMotionExtensions::FadeTo(renderer, 1.f, 0.f, 9.f, Straight())),
      Start(AutoMotionExtensions::Bezier4Global(mTransform, far, far, far, 9.f, Straight()))};
  RunFrames(3);
  for (const RoutineHandle& motion : motions) EXPECT_TRUE(motion.IsRunning());
  mObject->Destroy();
  RunFrames(2);
  for (const RoutineHandle& motion : motions) EXPECT_FALSE(motion.IsRunning());
}

TEST_F(UiMotionTest, TheRotationRoutineTurnsTwiceAFrameAndCanPause) {
  RunSeconds(1.f);
  const Ref<Rotate2DComponent> rotation = Rotate2DComponent::CheckArg(mObject);
  rotation->YO_angleSpeed = 20.f;
  rotation->Play();
  RunSeconds(1.f);
  // Speed 20 applied twice a frame makes 40 degrees a second.
  EXPECT_NEAR(Angle(), 40.f, 1.f);
  rotation->Wait(1.5f);
  RunSeconds(1.4f);
  EXPECT_NEAR(Angle(), 40.f, 1.f);
  // The pause has 0.1 seconds left, then one second of turning adds 40.
  RunSeconds(1.1f);
  EXPECT_NEAR(Angle(), 80.f, 2.f);
  // Takes the place of the routine and turns once a frame, so a second adds only 20.
  rotation->PlayUpdate();
  RunSeconds(1.f);
  EXPECT_NEAR(Angle(), 100.f, 2.f);
}

}  // namespace
}  // namespace zambro::test
