// A thread beside the main one, for work on plain data that the main thread will soon need: a texture's
// pixels, inflated and made ready for the graphics device, or a sound's samples. Work runs in the order it
// came. It must touch nothing of the scene, the assets or the scripts, which live on the main thread.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <type_traits>

namespace zambro::background {

// Until the thread is started, and once it has stopped, work runs at once on the thread that hands it over,
// so a program or test that never starts it sees everything done in order.
void Start();
// Drops the work that has not begun, whose futures then hold a broken promise, and waits for the work under
// way. The engine stops it before the packages that the work reads are closed.
void Stop();
bool IsRunning();

// For `Run`.
void Post(std::function<void()> job);

// The job's result, or what it threw, arrives through the future.
template <class Job>
std::future<std::invoke_result_t<Job&>> Run(Job job) {
  using Result = std::invoke_result_t<Job&>;
  // Shared, since a queued function must be copyable and the task cannot be copied.
  auto task = std::make_shared<std::packaged_task<Result()>>(std::move(job));
  std::future<Result> result = task->get_future();
  Post([task] { (*task)(); });
  return result;
}

}  // namespace zambro::background
