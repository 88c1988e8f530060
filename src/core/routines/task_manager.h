// The host of all tasks. It has a scene object of its own, so a task goes on when its starter is deactivated.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/routines/routine.h"
#include "platform/scene/component.h"

namespace zambro {

class TaskManager : public Component {
  ZAMBRO_TYPE(TaskManager, Component)

 public:
  // Game code uses it through TaskCoroutine. A started task keeps its own state alive.
  class TaskState : public std::enable_shared_from_this<TaskState> {
   public:
    TaskState(Routine routine, float delay) : mCoroutine(std::move(routine)), mDelayTime(delay) {}

    void Start();
    // Takes effect when the present wait is over.
    void Stop();
    void Pause() { mIsPaused = true; }
    void Unpause() { mIsPaused = false; }
    bool Paused() const { return mIsPaused; }
    bool IsRunning() const { return mIsRunning; }

    // Raised when the task ends, unless its work threw. `manual` is true when it was stopped.
    std::function<void(bool manual)> Finished;

   private:
    static Routine Run(std::shared_ptr<TaskState> task);

    Routine mCoroutine;
    float mDelayTime;
    bool mIsPaused = false;
    bool mIsRunning = false;
    bool mIsStopped = false;
  };

  // Not started yet.
  static std::shared_ptr<TaskState> CreateTask(Routine routine, float delay);

 private:
  static TaskManager& Instance();

  static Ref<TaskManager> mInstance;
};

}  // namespace zambro
