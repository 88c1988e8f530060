// Resumable downloads for the update script. A download asks for the bytes that its target file lacks and
// writes the body straight into that file, so an attempt that breaks off leaves a part for the next to
// resume.
//
// The transfer runs on a thread of its own. Its task is first an HttpTask, which waits for the response, and
// then, once the body flows, the update loop's one StreamCopyHelper, which counts the bytes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "platform/device/files.h"
#include "resources/updater/async_task.h"

namespace zambro {

class HttpTask final : public AsyncTask {
 public:
  explicit HttpTask(std::string filepath) : mFilepath(std::move(filepath)) {}

  const std::string mFilepath;
};

class StreamCopyHelper final : public AsyncTask {
 public:
  // The one of the running update loop; main thread only.
  static inline std::shared_ptr<StreamCopyHelper> instance;

  // Not running, without error. It becomes `instance`.
  static std::shared_ptr<StreamCopyHelper> Create();
  ~StreamCopyHelper() override;

  // Cancels the transfer and waits for its thread, so that nothing more reaches the file. Not running.
  void Dispose();
  // Only marks it not running; the transfer ends at its next piece.
  void Stop();

  // The bytes in the target file: those that were there before and those copied since.
  int32_t countOfFinished() const;

  // Ends what ran before, then runs the transfer on a thread of its own.
  void Run(std::jthread worker);

  // For the transfer's thread. The first makes this the current task, once it is running.
  void StartCopy(files::File out, int64_t start, CurrentTask& current);
  // False once it has stopped: the transfer is to end.
  bool Write(std::string_view piece);
  // Closes the file, once what was copied is on the disk. A failure has no text.
  void EndCopy(bool succeeded);
  // Done at once: not running, no error, and the old error text.
  void Skip();

 private:
  StreamCopyHelper() { mState.isRunning = false; }

  std::jthread mWorker;
  std::optional<files::File> mOutStream;  // Only the transfer's thread touches it.
  int32_t mCountOfFinished = 0;           // Under the tasks' lock.
};

// Starts or skips a download into `path` and makes it the updater's current task. `expected` is the whole
// file's size, or 0 or less when it is not known, which fetches the whole file again.
void StartDownloadFile(std::string address, std::string path, int64_t expected,
                       std::shared_ptr<CurrentTask> current);

// The name of an HTTP status, such as "NotFound"; the number for one without a name.
std::string HttpStatusName(int status);

}  // namespace zambro
