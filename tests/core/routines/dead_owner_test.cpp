/*
 * Destroys a component while a tween, a routine and a task still work for it, and checks that none
 * of them calls it once it is gone. Busy counts the calls in an int that lives in the test, so the
 * count can be read after its death.
 */
#include "core/routines/task_coroutine.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/tweens.h"
#include "support/engine_test.h"

namespace zambro::test {
namespace {

using DeadOwnerTest = EngineTest;

// Everything it leaves pending writes to itself, which the address sanitizer would see after its death.
class Busy : public Component {
  ZAMBRO_TYPE(Busy, Component)

 public:
  TaskCoroutine Begin(int* calls) {
    mCalls = calls;
    // The callback names this component as its owner, which ties it to the component's life.
    const Callback<> count(this, [this] { ++*mCalls; });
    const Tween tween = tween::Value(this, 0.f, 1.f, 1.f, [this](float) { ++*mCalls; });
    tween.OnUpdate(count).OnComplete(count).OnKill(count);
    StartRoutine(CountUntil(tween));
    // The same loop runs once as the component's own routine and once as a task, since the two are
    // ended in different ways.
    const TaskCoroutine task(CountUntil(tween), 0.f);
    task.OnFinishedEvents({this, [this](bool, const TaskCoroutine&) { ++*mCalls; }});
    return task;
  }

 private:
  Routine CountUntil(Tween tween) {
    while (!tween.IsFinished()) {
      co_yield NextFrame{};
      ++*mCalls;
    }
  }

  int* mCalls = nullptr;
};

TEST_F(DeadOwnerTest, ItsTweenRoutineAndTaskEndWithoutACall) {
  int calls = 0;
  const Ref<Busy> busy = SceneObject::Create("Busy")->AddComponent<Busy>();
  const TaskCoroutine task = busy->Begin(&calls);
  RunFrames(5);
  // Calls from the first five frames do not matter, so counting starts anew right before the
  // destruction.
  calls = 0;
  busy->Owner().Destroy();
  RunFrames();
  // One call each from the tween's setter, its update callback, the routine and the task.
  EXPECT_EQ(calls, 4) << "all of them still run in the frame of the destruction";

  // Two seconds outlast the tween of one second, so a late completion, kill or finish call would
  // show up here.
  RunSeconds(2.f);
  EXPECT_EQ(calls, 4);
  EXPECT_FALSE(task.GetIsRunning());
  EXPECT_EQ(tween::ActiveCount(), 0U);
}

}  // namespace
}  // namespace zambro::test
