/*
 * Moves and scales a transform through tweens and checks values, callbacks and handles as frames
 * pass. Callbacks leave letters in mCalls, where c marks a completion and k a tween that ended
 * without its completion callback. Waiter routines add another view by counting who is resumed
 * when a tween ends. Several tests kill, replace or destroy things while tweens run, and then
 * check that no tween is left or that just the new ones are.
 */
#include "platform/tween/tween_test.h"

#include <stdexcept>

#include <gmock/gmock.h>

#include "platform/device/clock.h"

namespace zambro::test {
namespace {

class Waiter : public Component {
  ZAMBRO_TYPE(Waiter, Component)

 public:
  Routine Await(Tween tween, int* resumed) {
    co_yield tween;
    ++*resumed;
  }
};

TEST_F(TweenTest, StartsAfterItsDelayFromTheValueItFindsAndEndsExactly) {
  const Tween tween = Slide(0.7f, 0.3f).Apply({Ease::Linear, 0.2f, Note('s'), Note('c'), Note('k')});
  RunFrames(11);
  EXPECT_EQ(mCalls, "");
  // Moved during the delay, so the start value must be read when the delay ends: halfway from
  // 100.7 to 0.7 is 50.7. The y of 5 stays as it is.
  mTransform->SetLocalPosition({100.7f, 5.f, 0.f});
  RunFrames(10);
  EXPECT_EQ(mCalls, "s");
  EXPECT_NEAR(X(), 50.7f, kNear);
  RunFrames(9);
  EXPECT_EQ(mTransform->LocalPosition(), Vec3(0.7f, 5.f, 0.f));
  EXPECT_EQ(mCalls, "sc");
  EXPECT_TRUE(tween.IsFinished());
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
  Slide(8.f, 1.f).SetLoops(2);
  RunSeconds(1.25f);
  EXPECT_NEAR(X(), 2.f, kNear);
  RunSeconds(0.75f);
  EXPECT_EQ(X(), 8.f);

  Slide(0.f, 1.f).SetLoops(4, LoopType::Yoyo).OnComplete(Note('c'));
  RunSeconds(1.25f);
  EXPECT_NEAR(X(), 2.f, kNear);
  RunSeconds(2.75f);
  EXPECT_EQ(X(), 8.f);
  EXPECT_EQ(mCalls, "c");
}

TEST_F(TweenTest, TimeScalesSpeedAndSnapping) {
  // 25 is a speed here: 25 * 2 = 50 units a second for 31 frames of 1/60 second is 25.83, which
  // snaps to 26.
  Slide(100.f, 25.f).SetSpeedBased().SetTimeScale(2.f).SetSnapping();
  RunFrames(31);
  EXPECT_EQ(X(), 26.f);

  clocks::SetTimeScale(0.f);
  tween::Scale(mTransform, 3.f, 0.5f).SetUnscaledTime();
  RunSeconds(0.5f);
  EXPECT_EQ(X(), 26.f);
  EXPECT_EQ(mTransform->LocalScale(), Vec3(3.f));
}

TEST_F(TweenTest, IsFoundByIdOrTargetAndReportsOneEnd) {
  const auto make = [this] { return Slide(X() + 1.f, 1.f).OnComplete(Note('c')).OnKill(Note('k')); };
  make().SetId("slide");
  EXPECT_EQ(tween::Kill("other") + tween::Kill("") + tween::Kill(Ref<Object>()) + tween::Kill(mObject), 0);
  EXPECT_EQ(tween::Count("slide") + tween::Count(mTransform), 2);
  EXPECT_EQ(tween::Kill("slide"), 1);
  EXPECT_EQ(tween::Count("slide") + tween::Count(mTransform), 0);
  EXPECT_EQ(X(), 0.f);

  // Completing skips the delay, and without Callbacks::Run it reports k instead of c.
  make().SetId(mObject).SetDelay(5.f);
  EXPECT_EQ(tween::Complete(mObject), 1);
  make().SetSpeedBased();
  EXPECT_EQ(tween::Complete(mTransform, Callbacks::Run), 1);
  RunSeconds(2.f);
  EXPECT_EQ(X(), 2.f);
  EXPECT_EQ(mCalls, "kkc");
}

TEST_F(TweenTest, CompletingAnEndlessTweenBringsItToRest) {
  // With no last loop to reach, a yoyo rests at its start and a restarting tween at its end value.
  for (const auto& [type, rest] : {std::pair{LoopType::Yoyo, 0.f}, {LoopType::Restart, 8.f}}) {
    const Tween tween = Slide(8.f, 1.f).SetLoops(kEndlessLoops, type);
    RunSeconds(2.5f);
    tween.Complete();
    EXPECT_EQ(X(), rest);
    EXPECT_TRUE(tween.IsFinished());
  }
}

TEST_F(TweenTest, AnOldHandleDoesNotReachTheTweenThatTookItsPlace) {
  const Tween old = Slide(1.f, 0.f);
  RunFrames();
  const Tween fresh = Slide(2.f, 1.f);
  // Both calls go through a handle whose tween is over, so neither the id nor the kill may touch
  // fresh.
  old.SetId("old").Kill();
  EXPECT_EQ(tween::Kill("old"), 0);
  EXPECT_FALSE(fresh.IsFinished());
}

TEST_F(TweenTest, ACallbackMayKillOrCompleteItsOwnIdAndReuseIt) {
  const std::string id(32, 'a');
  for (const auto hook : {&Tween::OnStart, &Tween::OnUpdate, &Tween::OnComplete}) {
    for (const bool completes : {false, true}) {
      mCalls.clear();
      // Ends both tweens under the id while one of them is calling, then starts a hundred more
      // under it. The second had not started, so it leaves k and no s, and the new hundred must
      // outlive the kill.
      const Callback<> replace(mObject, [&, id] {
        completes ? tween::Complete(id) : tween::Kill(id);
        for (int i = 0; i < 100; ++i) Slide(-1.f, 0.1f).SetId(id);
        mCalls += '!';
      });
      (Slide(1.f, 0.f).SetId(id).*hook)(replace);
      Slide(1.f, 1.f).SetId(id).OnStart(Note('s')).OnKill(Note('k'));
      RunFrames();
      EXPECT_EQ(mCalls, "k!");
      EXPECT_EQ(tween::ActiveCount(), 100U);
      RunSeconds(0.1f);
      EXPECT_EQ(X(), -1.f);
    }
  }
}

TEST_F(TweenTest, DestroyingAnObjectEndsItsTweensAndReleasesTheirWaiters) {
  const Ref<Waiter> own = mObject->AddComponent<Waiter>();
  const Ref<Waiter> outside = SceneObject::Create("Outside")->AddComponent<Waiter>();
  // Callbacks bound to own are dropped once it is destroyed, so even the kill of delayed is
  // silent.
  const Callback<> onOwner(own, [] { ADD_FAILURE() << "called on a dead owner"; });
  const Tween running = Slide(1.f, 1.f).OnComplete(onOwner).OnKill(Note('k'));
  const Tween delayed = Slide(1.f, 1.f).SetDelay(9.f).OnStart(onOwner).OnKill(onOwner);
  const Tween endless = tween::Sequence().Append(Slide(1.f, 1.f)).SetLoops(kEndlessLoops);

  int ownResumed = 0;
  int outsideResumed = 0;
  // Neither of own's routines may go on after own is dead, while the three of outside are
  // released.
  own->StartRoutine(own->Await(running, &ownResumed));
  // The object's own routine, on a host that outlives it.
  outside->StartRoutine(own->Await(running, &ownResumed));
  for (const Tween tween : {running, delayed, endless})
    outside->StartRoutine(outside->Await(tween, &outsideResumed));
  RunFrames(5);
  mObject->Destroy();
  RunFrames(2);

  EXPECT_EQ(mCalls, "k");
  EXPECT_EQ(ownResumed, 0);
  EXPECT_EQ(outsideResumed, 3);
  EXPECT_EQ(tween::ActiveCount() + routines::RunningCount(), 0U);

  // The target is already destroyed, so the new tween is killed in its first frame.
  Slide(1.f, 1.f).OnKill(Note('k'));
  RunFrames();
  EXPECT_EQ(mCalls, "kk");
}

TEST_F(TweenTest, GoesOnWhileItsObjectIsInactive) {
  Slide(3.f, 0.1f);
  mObject->SetActive(false);
  RunSeconds(0.1f);
  EXPECT_EQ(X(), 3.f);
}

TEST_F(TweenTest, AFailingCallbackIsLoggedAndAFailingSetterEndsItsTween) {
  // A throw from a callback is logged and the tween still reaches 1. A throw from the setter ends
  // its tween, so it is logged once and not once a frame.
  Slide(1.f, 0.1f).OnStart({mObject, [] { throw std::runtime_error("start"); }});
  tween::Value(mObject, 0.f, 1.f, 1.f, [](float) { throw std::runtime_error("set"); }).OnKill(Note('k'));
  RunSeconds(0.1f);
  EXPECT_EQ(X(), 1.f);
  EXPECT_EQ(mCalls, "k");
  EXPECT_THAT(TakeEngineProblems(), ::testing::SizeIs(2));
}

}  // namespace
}  // namespace zambro::test
