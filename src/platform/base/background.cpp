#include "platform/base/background.h"

#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>

namespace zambro::background {
namespace {

// One thread: more took more memory, with pictures made ready side by side, and brought nothing sooner.
class Worker {
 public:
  Worker() : mThread([this] { Work(); }) {}

  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  // The jobs that have not begun are dropped first, outside the lock, so that their futures give up while the
  // job under way may still be waiting for one of them.
  ~Worker() {
    std::deque<std::function<void()>> dropped;
    {
      const std::lock_guard guard(mLock);
      mIsStopping = true;
      dropped.swap(mJobs);
    }
    dropped.clear();
    mWake.notify_one();
    mThread.join();
  }

  void Post(std::function<void()> job) {
    {
      const std::lock_guard guard(mLock);
      mJobs.push_back(std::move(job));
    }
    mWake.notify_one();
  }

 private:
  void Work() {
    std::unique_lock guard(mLock);
    while (true) {
      mWake.wait(guard, [this] { return mIsStopping || !mJobs.empty(); });
      if (mIsStopping) return;
      std::function<void()> job = std::move(mJobs.front());
      mJobs.pop_front();
      guard.unlock();
      job();
      // Whatever the job holds goes before the lock is taken again.
      job = nullptr;
      guard.lock();
    }
  }

  std::mutex mLock;
  std::condition_variable mWake;
  std::deque<std::function<void()>> mJobs;
  bool mIsStopping = false;
  std::thread mThread;
};

// Only the main thread starts, stops and posts.
std::unique_ptr<Worker> gWorker;

}  // namespace

void Start() {
  if (!gWorker) gWorker = std::make_unique<Worker>();
}

void Stop() { gWorker.reset(); }

bool IsRunning() { return gWorker != nullptr; }

void Post(std::function<void()> job) {
  if (gWorker) {
    // A program that exits without stopping it must not tear down what the work under way uses, such as the
    // digests' library, while it runs. Exit tears down in the reverse order of first use, and the work comes
    // from what has been read already: a texture from a package whose entries the store has checked, a
    // sound from bytes read that way.
    [[maybe_unused]] static const bool kStopsAtExit = std::atexit([] { Stop(); }) == 0;
    gWorker->Post(std::move(job));
  } else {
    job();
  }
}

}  // namespace zambro::background
