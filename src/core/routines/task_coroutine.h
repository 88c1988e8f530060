// A routine that can be delayed, paused and stopped, and that tells when it has finished:
//
//   mHighlight = TaskCoroutine(Highlight(), kDelaySeconds);
//   mHighlight.OnFinishedEvents({this, [this](bool, const TaskCoroutine&) { Hide(); }});
//
// This is a handle. Its copies name the same task, and a started task goes on when the last of them is
// dropped. The work never starts in the frame in which the task does. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/routines/task_manager.h"
#include "platform/base/callback.h"
#include "platform/routines/routine.h"

namespace zambro {

class TaskCoroutine {
 public:
  // `manual` is true when the task was stopped or completed by hand.
  using FinishedHandler = Callback<bool /*manual*/, const TaskCoroutine&>;
  using HandlerId = uint32_t;

  // No task. It tests false, is not running, and ignores what it is told.
  TaskCoroutine() = default;
  // Starts at once. An empty routine makes a plain timer.
  TaskCoroutine(Routine routine, float delay);
  TaskCoroutine(Routine routine, bool autoStart, float delay);
  TaskCoroutine(Routine routine, bool autoStart, std::string name, float delay);

  // A started task, and what to call when it has finished, whoever is still there. That may be null.
  static TaskCoroutine Run(Routine routine, float delay, std::function<void()> onFinished);

  explicit operator bool() const { return mTask != nullptr; }
  bool operator==(const TaskCoroutine&) const = default;

  void Start() const;
  // The work takes no further step; the finished event follows when its present wait is over.
  void Stop() const;
  void Pause() const;
  void Unpause() const;
  bool GetIsRunning() const { return mTask && mTask->IsRunning(); }
  bool GetIsPaused() const { return mTask && mTask->Paused(); }
  std::string TaskName() const;

  // The event is raised at most once.
  HandlerId OnFinishedEvents(FinishedHandler handler) const;
  void RemoveOnFinishedEvents(HandlerId id) const;
  // Raises the event now, as manual. The work itself goes on.
  void OnComplete() const { TaskFinished(true); }
  void TaskFinished(bool manual) const;

 private:
  struct Events;

  std::shared_ptr<TaskManager::TaskState> mTask;
  std::shared_ptr<Events> mEvents;
};

}  // namespace zambro
