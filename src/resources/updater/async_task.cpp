/*
 * Guards the state of every task, and the choice of the current one, with a single mutex.
 */
#include "resources/updater/async_task.h"

#include <utility>

namespace zambro {

AsyncTask::State AsyncTask::Read() const {
  const std::lock_guard guard(Lock());
  return mState;
}

void AsyncTask::finished() {
  const std::lock_guard guard(Lock());
  mState.isRunning = false;
  mState.hasError = false;
}

// Replaces all three fields, whereas finished leaves an earlier errstr standing.
void AsyncTask::fireError(std::string msg) {
  const std::lock_guard guard(Lock());
  mState = {.isRunning = false, .hasError = true, .errstr = std::move(msg)};
}

// Not recursive: a thread that holds it must not call Read, Get or Set.
std::mutex& AsyncTask::Lock() {
  static std::mutex lock;
  return lock;
}

void DialogTask::close() {
  const std::lock_guard guard(Lock());
  mState.isRunning = false;
}

std::shared_ptr<AsyncTask> CurrentTask::Get() const {
  const std::lock_guard guard(AsyncTask::Lock());
  return mTask;
}

void CurrentTask::Set(std::shared_ptr<AsyncTask> task) {
  const std::lock_guard guard(AsyncTask::Lock());
  mTask = std::move(task);
}

}  // namespace zambro
