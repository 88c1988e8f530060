/*
 * Runs coroutines on a scene object and checks in which frame each of them goes on or ends. Actor
 * offers small routines that wait and then note the frame number in mFrames, so the order and
 * timing of several can be read from one list. A routine runs up to its first yield as soon as
 * StartRoutine is called; after that it moves on only while the test runs frames.
 */
#include <gmock/gmock.h>

#include "platform/device/clock.h"
#include "platform/scene/scene_object.h"
#include "support/engine_test.h"

namespace zambro {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Actor : public Component {
  ZAMBRO_TYPE(Actor, Component)

 public:
  void Mark() { mFrames.push_back(clocks::FrameCount()); }

  // Taken by value, the wait lives in the coroutine's own frame and outlasts the caller's
  // temporary.
  Routine WaitFor(Wait wait) {
    co_yield std::move(wait);
    Mark();
  }
  Routine Count(std::shared_ptr<int> steps) {
    for (;;) {
      ++*steps;
      co_yield NextFrame{};
    }
  }
  Routine EndsOfFrames() {
    for (int i = 0; i < 2; ++i) {
      co_yield EndOfFrame{};
      Mark();
    }
  }
  Routine StopItself() {
    co_yield NextFrame{};
    StopAllRoutines();
    Mark();
    co_yield NextFrame{};
    Mark();
  }
  Routine Join(RoutineHandle other) {
    co_yield other;
    Mark();
  }
  Routine Fail() {
    co_yield NextFrame{};
    throw std::runtime_error("broken");
  }

  std::vector<int> mFrames;
};

class Routines : public test::EngineTest {
 protected:
  static Ref<Actor> MakeActor() { return SceneObject::Create("actor")->AddComponent<Actor>(); }

  Ref<Actor> mActor = MakeActor();
};

TEST_F(Routines, EachWaitEndsInItsFrame) {
  mActor->StartRoutine(mActor->WaitFor(NextFrame{}));
  mActor->StartRoutine(mActor->WaitFor(FixedStep{}));
  const RoutineHandle timed = mActor->StartRoutine(mActor->WaitFor(Seconds{0.1f}));
  mActor->StartRoutine(mActor->Join(timed));
  mActor->StartRoutine(mActor->WaitFor(mActor->WaitFor(Seconds{0.5f})));
  RunSeconds(1);
  // With 60 frames a second, 0.1 seconds end in frame 6 and 0.5 in frame 30. A routine that waits
  // for another goes on in the same frame in which that one ends, hence the pairs.
  EXPECT_THAT(mActor->mFrames, ElementsAre(1, 2, 6, 6, 30, 30));
  EXPECT_EQ(routines::RunningCount(), 0);
}

TEST_F(Routines, AnEndOfFrameWaitMadeAtTheEndOfAFrameLastsToTheNext) {
  mActor->StartRoutine(mActor->EndsOfFrames());
  RunFrames(3);
  EXPECT_THAT(mActor->mFrames, ElementsAre(1, 2));
}

TEST_F(Routines, OneThatStopsItselfRunsOnToItsNextYield) {
  mActor->StartRoutine(mActor->StopItself());
  RunFrames(3);
  // The stop cannot cut off code that is running, so the first Mark still happens; the yield after
  // it is never resumed.
  EXPECT_THAT(mActor->mFrames, ElementsAre(1));
}

TEST_F(Routines, DeactivationEndsThemButDisablingDoesNot) {
  const auto steps = std::make_shared<int>();
  mActor->StartRoutine(mActor->Count(steps));
  EXPECT_EQ(*steps, 1);
  mActor->SetEnabled(false);
  RunFrames();
  mActor->Owner().SetActive(false);
  // The coroutine held the second reference, so a count of 1 proves that its frame was destroyed
  // at once.
  EXPECT_EQ(steps.use_count(), 1);

  EXPECT_FALSE(mActor->StartRoutine(mActor->Count(steps)).IsRunning());
  EXPECT_THAT(TakeEngineProblems(), ElementsAre(HasSubstr("inactive")));
  mActor->Owner().SetActive(true);
  RunFrames();
  // Start and the frame while disabled made two steps; the refused routine added none.
  EXPECT_EQ(*steps, 2);
}

TEST_F(Routines, AMemberRoutineEndsWithItsObjectWhoeverHostsIt) {
  const auto steps = std::make_shared<int>();
  const Ref<Actor> owner = MakeActor();
  mActor->StartRoutine(mActor->WaitFor(owner->Count(steps)));
  owner->Owner().Destroy();
  RunFrames(3);
  // Destroy does not end it at once: Count still takes its second step in frame 1, and the waiting
  // routine goes on in frame 2.
  EXPECT_EQ(*steps, 2);
  EXPECT_THAT(mActor->mFrames, ElementsAre(2));
}

TEST_F(Routines, TheConditionOfADeadOwnerIsNoLongerTested) {
  int tests = 0;
  const Ref<Actor> owner = MakeActor();
  // This never comes true, so the routine can finish only through the death of its owner.
  const Until never([&tests] { return ++tests < 0; });
  const RoutineHandle waiting = mActor->StartRoutine(owner->WaitFor(never));
  owner->Owner().Destroy();
  RunFrames(3);
  EXPECT_EQ(tests, 1);
  EXPECT_TRUE(waiting.IsFinished());
}

TEST_F(Routines, AFailureIsLoggedAndEndsTheWholeChain) {
  const RoutineHandle chain = mActor->StartRoutine(mActor->WaitFor(mActor->Fail()));
  RunFrames(3);
  EXPECT_TRUE(chain.IsFinished());
  // The outer routine is not resumed after the failure, so it never reaches its Mark.
  EXPECT_TRUE(mActor->mFrames.empty());
  EXPECT_THAT(TakeEngineProblems(), ElementsAre(HasSubstr("broken")));
}

}  // namespace
}  // namespace zambro
