/*
 * Gives a scheduled task a copyable handle with finish handlers. Copies share the task state and
 * the `Events` record, so a handler added through one copy can be removed through another. When
 * the task reports its end, `TaskFinished` runs the handlers once and takes no more.
 */
#include "core/routines/task_coroutine.h"

#include <map>
#include <utility>

namespace zambro {

struct TaskCoroutine::Events {
  std::string mTaskName;
  bool mIsFinishCalled = false;
  HandlerId mLastId = 0;
  std::map<HandlerId, FinishedHandler> mHandlers;
};

TaskCoroutine::TaskCoroutine(Routine routine, float delay) : TaskCoroutine(std::move(routine), true, delay) {}

TaskCoroutine::TaskCoroutine(Routine routine, bool autoStart, float delay)
    : TaskCoroutine(std::move(routine), autoStart, {}, delay) {}

TaskCoroutine::TaskCoroutine(Routine routine, bool autoStart, std::string name, float delay)
    : mTask(TaskManager::CreateTask(std::move(routine), delay)), mEvents(std::make_shared<Events>()) {
  mEvents->mTaskName = std::move(name);
  // The state holds this function, so the function may hold the state only weakly.
  mTask->Finished = [state = std::weak_ptr(mTask), events = mEvents](bool manual) {
    // Rebuilds a handle from the shared parts, as the one that created the task may be gone. If
    // the state has expired, `mTask` is null and calls such as `Stop` do nothing.
    TaskCoroutine task;
    task.mTask = state.lock();
    task.mEvents = events;
    task.TaskFinished(manual);
  };
  // Starting comes last, so that `Finished` is in place before the routine can end.
  if (autoStart) Start();
}

TaskCoroutine TaskCoroutine::Run(Routine routine, float delay, std::function<void()> onFinished) {
  TaskCoroutine task(std::move(routine), delay);
  task.OnFinishedEvents(
      FinishedHandler::WithoutOwner([onFinished = std::move(onFinished)](bool, const TaskCoroutine&) {
        if (onFinished) onFinished();
      }));
  return task;
}

void TaskCoroutine::Start() const {
  if (mTask) mTask->Start();
}

void TaskCoroutine::Stop() const {
  if (mTask) mTask->Stop();
}

void TaskCoroutine::Pause() const {
  if (mTask) mTask->Pause();
}

void TaskCoroutine::Unpause() const {
  if (mTask) mTask->Unpause();
}

std::string TaskCoroutine::TaskName() const { return mEvents ? mEvents->mTaskName : std::string(); }

TaskCoroutine::HandlerId TaskCoroutine::OnFinishedEvents(FinishedHandler handler) const {
  // 0 means the handler was not kept. Real ids start at 1, so passing 0 to
  // `RemoveOnFinishedEvents` removes nothing.
  if (!mEvents || mEvents->mIsFinishCalled) return 0;
  mEvents->mHandlers[++mEvents->mLastId] = std::move(handler);
  return mEvents->mLastId;
}

void TaskCoroutine::RemoveOnFinishedEvents(HandlerId id) const {
  if (mEvents) mEvents->mHandlers.erase(id);
}

void TaskCoroutine::TaskFinished(bool manual) const {
  // The flag is set before any handler runs, so a repeated or nested finish returns here.
  if (!mEvents || std::exchange(mEvents->mIsFinishCalled, true)) return;
  const TaskCoroutine task = *this;  // A handler may replace the variable that holds this handle.
  // The map is emptied first and the loop walks the detached one. A handler may thus remove others
  // without upsetting the loop, but those removed this late are still called.
  for (const auto& [id, handler] : std::exchange(mEvents->mHandlers, {})) handler(manual, task);
}

}  // namespace zambro
