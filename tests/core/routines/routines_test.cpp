/*
 * Runs coroutines, tasks and triggers frame by frame on a simulated clock of 60 frames a second.
 * The small routines at the top leave marks in a trace or a step counter, which show how far they
 * got. The fixture owns the worker they run on and records for each finished task whether it was
 * ended by hand. Many expectations depend on the exact frame, so the numbers passed to RunFrames
 * are part of what is tested.
 */
#include <gmock/gmock.h>

#include "core/routines/coroutine_tool.h"
#include "core/routines/every_trigger.h"
#include "core/routines/task_coroutine.h"
#include "core/routines/timer_trigger.h"
#include "core/routines/yield_object.h"
#include "platform/scene/scene_object.h"
#include "support/engine_test.h"
#include "support/log_capture.h"

namespace zambro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Worker : public Component {
  ZAMBRO_TYPE(Worker, Component)

 public:
  // One step a frame.
  Routine Count(int* steps, int limit) {
    while (++*steps < limit) co_yield NextFrame{};
  }
};

// The opening bracket marks a level that was entered and the closing one a level that was resumed
// after its inner routine, so "((" means that both levels were cut off.
Routine Around(std::string* trace, Routine inner) {
  *trace += '(';
  co_yield std::move(inner);
  *trace += ')';
}

Routine ThrowNextFrame() {
  co_yield NextFrame{};
  throw std::runtime_error("broken");
}

class Routines : public test::EngineTest {
 protected:
  void Boost(Routine routine) { CoroutineToolX::X_StartBoostCoroutine(mWorker, "Boot", std::move(routine)); }

  TaskCoroutine Watched(TaskCoroutine task) {
    // The handler has no owner, so no object's death can silence it, and a missing entry means
    // that the task did not finish.
    task.OnFinishedEvents(TaskCoroutine::FinishedHandler::WithoutOwner(
        [this](bool manual, const TaskCoroutine&) { mFinishes.push_back(manual); }));
    return task;
  }

  test::LogCapture mLog;
  Ref<Worker> mWorker = SceneObject::Create("Worker")->AddComponent<Worker>();
  std::string mTrace;
  int mSteps = 0;
  std::vector<bool> mFinishes;
};

TEST_F(Routines, BoostedNestingCostsNoFrame) {
  // With a limit of 1 the counter ends without a yield, and the whole trace is there before any
  // frame has run.
  Boost(Around(&mTrace, Around(&mTrace, mWorker->Count(&mSteps, 1))));
  EXPECT_EQ(mTrace, "(())");
}

TEST_F(Routines, AnExceptionEndsTheWholeBoostedChain) {
  Boost(Around(&mTrace, Around(&mTrace, ThrowNextFrame())));
  RunFrames(3);
  // Neither level was resumed, so the exception ended both.
  EXPECT_EQ(mTrace, "((");
  EXPECT_THAT(mLog.TakeErrors(), ElementsAre("BoostCoroutine Boot Error : std::runtime_error: broken"));
}

TEST_F(Routines, ASafeWrapperCatchesOnlyItsOwnRoutine) {
  Boost(Around(&mTrace, CoroutineTool::SafeCoroutine("Step", ThrowNextFrame())));
  RunFrames(3);
  // The wrapper ended normally after logging, so the routine around it went on.
  EXPECT_EQ(mTrace, "()");
  EXPECT_THAT(mLog.TakeErrors(), ElementsAre("SafeCoroutine Step Error : std::runtime_error: broken"));

  // Now the exception comes from a routine nested inside the wrapped one. The wrapper does not
  // catch it, and it is reported for the boosted chain.
  Boost(CoroutineTool::SafeCoroutine("Step", Around(&mTrace, ThrowNextFrame())));
  RunFrames(3);
  EXPECT_THAT(mLog.TakeErrors(), ElementsAre(HasSubstr("BoostCoroutine Boot")));
}

TEST_F(Routines, WaitingForAnUnloadReportsEveryFiveSeconds) {
  bool pending = false;
  CoroutineTool::SetUnloadWatch({[&pending] { return pending; }, [] { return 4; }});
  // With no unload pending the wait is over at once, which gives the first "()".
  Boost(Around(&mTrace, CoroutineTool::WaitForUnloadUnusedAssets()));
  pending = true;
  Boost(Around(&mTrace, CoroutineTool::WaitForUnloadUnusedAssets()));
  // Nine seconds include the mark at five seconds but not the one at ten, hence a single report
  // about the long wait.
  RunSeconds(9.f);
  EXPECT_EQ(mTrace, "()(");
  pending = false;
  RunFrames();
  // The watch refers to a local variable of this test and must not outlive it.
  CoroutineTool::SetUnloadWatch({});
  EXPECT_EQ(mTrace, "()()");
  EXPECT_THAT(mLog.TakeNotes(),
              ElementsAre("[CoroutineTool]Waiting for UnloadUnusedAssets",
                          "Waiting for UnloadUnusedAssets long time : activeRequests.Count=4"));
}

TEST_F(Routines, ATaskStartsOneFrameAndItsDelayLaterWithoutAHandle) {
  // Half a second is 30 frames, and the start itself takes one more, hence 31.
  for (const auto& [delay, frames] : {std::pair{0.f, 1}, {0.01f, 4}, {0.5f, 31}}) {
    mSteps = 0;
    // The returned handle is dropped at once, and the task still runs to its end.
    Watched(TaskCoroutine(mWorker->Count(&mSteps, 1), delay));
    RunFrames(frames - 1);
    EXPECT_EQ(mSteps, 0) << delay;
    RunFrames();
    EXPECT_EQ(mSteps, 1) << delay;
  }
  EXPECT_THAT(mFinishes, ElementsAre(false, false, false));
}

TEST_F(Routines, ATaskPausesAndStops) {
  // The false keeps the task from starting by itself, so the first two frames add no step.
  const TaskCoroutine task = Watched(TaskCoroutine(mWorker->Count(&mSteps, 100), false, 0.f));
  RunFrames(2);
  task.Start();
  RunFrames(2);
  task.Pause();
  RunFrames(2);
  task.Unpause();
  RunFrames();
  task.Pause();
  // The stop takes effect in the next frame, even for a paused task, and is reported as done by
  // hand.
  task.Stop();
  EXPECT_THAT(mFinishes, ElementsAre());
  RunFrames();
  // Two steps before the pause, none during it and one after it.
  EXPECT_EQ(mSteps, 3);
  EXPECT_THAT(mFinishes, ElementsAre(true));
}

TEST_F(Routines, CompletingByHandFinishesOnceAndLetsTheWorkGoOn) {
  TaskCoroutine task(mWorker->Count(&mSteps, 3), 0.f);
  // This handler gives up the test's only handle in the middle of the call, so the task has to
  // stay alive without it.
  task.OnFinishedEvents({mWorker, [&task](bool, const TaskCoroutine&) { task = {}; }});
  // The handler is removed through the id it was just given, so its FAIL must never be reached.
  task.RemoveOnFinishedEvents(task.OnFinishedEvents({mWorker, [](bool, const TaskCoroutine&) { FAIL(); }}));
  Watched(task);
  task.OnComplete();
  RunFrames(5);
  // Completing by hand only reports the end. The routine still makes its three steps, and its real
  // end is not reported a second time.
  EXPECT_EQ(mSteps, 3);
  EXPECT_THAT(mFinishes, ElementsAre(true));
}

TEST_F(Routines, ATaskThatThrowsNeverFinishes) {
  Watched(TaskCoroutine(ThrowNextFrame(), 0.f));
  RunFrames(4);
  // The exception reaches the engine's log, and no finish is reported for the task.
  EXPECT_THAT(TakeEngineProblems(), ElementsAre(HasSubstr("broken")));
  EXPECT_THAT(mFinishes, ElementsAre());
}

TEST_F(Routines, ATaskOutlastsItsOwnersDeactivationButNeverCallsADeadOwner) {
  const TaskCoroutine task(mWorker->Count(&mSteps, 100), 0.f);
  task.OnFinishedEvents({mWorker, [](bool, const TaskCoroutine&) { FAIL(); }});
  mWorker->Owner().SetActive(false);
  RunFrames(2);
  mWorker->Owner().Destroy();
  RunFrames(5);
  // Two steps come from the frames with the inactive owner. A third may still happen in the frame
  // of the destruction, but none after it.
  EXPECT_THAT(mSteps, testing::AnyOf(2, 3));
  EXPECT_FALSE(task.GetIsRunning());
}

TEST_F(Routines, EveryTriggerCatchesUpOneIntervalAtATime) {
  EveryTrigger trigger(1.f);
  RunFrames(59);
  EXPECT_FALSE(trigger.IsTriggered());
  RunFrames(1);
  EXPECT_TRUE(trigger.IsTriggered());
  // The clock is now at 3.7 seconds, so the intervals ending at 2 and 3 are due.
  RunSeconds(2.7f);
  for (const int late : {1, 0}) {
    // Each true answer uses up one interval, so the first leaves one late, the second none, and
    // the next is not due before 4 seconds.
    EXPECT_TRUE(trigger.IsTriggered());
    EXPECT_EQ(trigger.LateCount(), late);
  }
  EXPECT_FALSE(trigger.IsTriggered());
  trigger.SetIsTriggered(true);
  EXPECT_TRUE(trigger.IsTriggered());
}

TEST_F(Routines, EveryTriggerWithoutAnIntervalIsNeverLate) {
  EveryTrigger trigger(0.f);
  // An interval of zero would never be caught up with one at a time, so it must not count as late.
  RunFrames(3);
  EXPECT_TRUE(trigger.IsTriggered());
  EXPECT_EQ(trigger.LateCount(), 0);
}

TEST_F(Routines, ATimerFiresOnlyOnceItsIntervalIsExceededAndRestartsWhenEnabled) {
  constexpr float kTwoFrames = 2.f / 60;
  const Ref<TimerTrigger> timer = mWorker->Owner().AddComponent<TimerTrigger>();
  timer->Initialize("Blink", {kTwoFrames, kTwoFrames}, {mWorker, [this] { ++mSteps; }});
  // Two frames are exactly the interval, which is not enough, as it has to be exceeded.
  RunFrames(2);
  timer->SetEnabled(false);
  // Enabling it starts the count from zero. Without that, the next two frames would make it fire.
  timer->SetEnabled(true);
  RunFrames(2);
  EXPECT_EQ(mSteps, 0);
  RunFrames(4);
  // Six frames have passed since it was enabled, and it fired in the third and the sixth.
  EXPECT_EQ(mSteps, 2);
}

TEST_F(Routines, AScriptWaitIsDoneWhenItsTickIsReached) {
  const YOWaitSeconds wait(0.5f);
  RunFrames(29);
  EXPECT_FALSE(wait.isDone());
  // The 30th frame reaches half a second exactly, and for this wait that is enough.
  RunFrames(1);
  EXPECT_TRUE(wait.isDone());
}

}  // namespace
}  // namespace zambro
