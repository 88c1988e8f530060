/*
 * Runs each task as a routine on one shared host, which is made on first use. Start hands Run to
 * that host, and Run steps the work itself and passes its waits on until the work ends or Stop
 * clears the flag.
 */
#include "core/routines/task_manager.h"

#include <optional>

#include "core/routines/coroutine_tool.h"
#include "platform/scene/scene_object.h"

namespace zambro {

Ref<TaskManager> TaskManager::mInstance;

TaskManager& TaskManager::Instance() {
  if (!mInstance) mInstance = SceneObject::Create("TaskManager")->AddComponent<TaskManager>();
  return *mInstance;
}

std::shared_ptr<TaskManager::TaskState> TaskManager::CreateTask(Routine routine, float delay) {
  Instance();
  return std::make_shared<TaskState>(std::move(routine), delay);
}

void TaskManager::TaskState::Start() {
  mIsRunning = true;
  Instance().StartRoutine(Run(shared_from_this()));
}

void TaskManager::TaskState::Stop() {
  mIsRunning = false;
  mIsStopped = true;
}

Routine TaskManager::TaskState::Run(std::shared_ptr<TaskState> task) {
  co_yield NextFrame{};
  // Flags are not looked at during this wait: a task with a delay of 5 seconds, stopped after 1,
  // still raises Finished at 5, with true.
  if (task->mDelayTime > 0.f) co_yield CoroutineTool::GetWaitForSeconds(task->mDelayTime);
  while (task->mIsRunning) {
    if (task->mIsPaused) {
      co_yield NextFrame{};
      continue;
    }
    std::optional<Wait> wait = task->mCoroutine.Step();
    if (wait) {
      co_yield std::move(*wait);
    } else {
      task->mIsRunning = false;
    }
  }
  if (task->Finished) task->Finished(task->mIsStopped);
}

}  // namespace zambro
