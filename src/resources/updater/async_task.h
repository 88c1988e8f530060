// What the update loop waits on: a task that the update script, a download or the script itself finishes.
// Downloads finish their tasks on threads of their own, so every field here is read and written under one
// lock, and so is the updater's current task.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace zambro {

class AsyncTask : public std::enable_shared_from_this<AsyncTask> {
 public:
  AsyncTask() = default;
  AsyncTask(const AsyncTask&) = delete;
  AsyncTask& operator=(const AsyncTask&) = delete;
  virtual ~AsyncTask() = default;

  // A copy of the fields, taken at once.
  struct State {
    bool isRunning = true;
    bool hasError = false;
    std::optional<std::string> errstr;
  };
  State Read() const;

  bool IsRunning() const { return Read().isRunning; }
  bool hasError() const { return Read().hasError; }
  std::optional<std::string> errstr() const { return Read().errstr; }

  // Not running, and no error.
  void finished();
  void fireError(std::string msg);

  // The one lock of every task and of the current task.
  static std::mutex& Lock();

 protected:
  // Under Lock().
  State mState;
};

// Declared for a dialog that waits to be closed; nothing opens one.
class DialogTask final : public AsyncTask {
 public:
  void close();
};

// The task that the update loop polls. It is shared with the downloads that hand it on.
class CurrentTask {
 public:
  std::shared_ptr<AsyncTask> Get() const;
  void Set(std::shared_ptr<AsyncTask> task);
  // For one who holds AsyncTask::Lock() already.
  void SetLocked(std::shared_ptr<AsyncTask> task) { mTask = std::move(task); }

 private:
  std::shared_ptr<AsyncTask> mTask;
};

}  // namespace zambro
