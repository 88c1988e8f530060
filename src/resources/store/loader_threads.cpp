/*
 * Runs package reads on two threads that share one queue. A request goes from Post into
 * workRequests, is read by a thread or by a caller of ReadOne, and then waits in mainRequests for
 * TakeFinished. Each queue has its own lock, and mWorkLock also guards the two flags. The queues
 * hold bare pointers, so a request must stay alive until it is taken back.
 */
#include "resources/store/loader_threads.h"

#include <string>

#include <pthread.h>

#include "platform/base/log.h"
#include "resources/store/data_request.h"

namespace zambro {
namespace {

constexpr size_t kLongestThreadName = 15;

// The system keeps only a few characters, and it is their ends that tell the two names apart.
void NameThisThread(std::string_view name) {
  // The name needs at least 15 characters, or the subtraction wraps and substr throws.
  pthread_setname_np(pthread_self(), std::string(name.substr(name.size() - kLongestThreadName)).c_str());
}

DataRequest* TakeFirst(std::deque<DataRequest*>& queue) {
  if (queue.empty()) return nullptr;
  DataRequest* first = queue.front();
  queue.pop_front();
  return first;
}

}  // namespace

LoaderThreads::LoaderThreads()
    : thread([this] { Run("Venrik Asset Async Load", false); }),
      thread2([this] { Run("Venrik Asset Async Load2", true); }) {}

LoaderThreads::~LoaderThreads() {
  {
    // Without the lock, a thread that had just tested the flag could miss the signal and sleep on.
    const std::lock_guard lock(mWorkLock);
    mIsStop = true;
  }
  workEvent.notify_all();
  thread.join();
  thread2.join();
}

void LoaderThreads::Post(DataRequest& request) {
  {
    const std::lock_guard lock(mWorkLock);
    workRequests.push_back(&request);
  }
  workEvent.notify_all();  // A single signal could go to the second thread while it is disabled.
}

void LoaderThreads::EnableSecond(bool enabled) {
  {
    const std::lock_guard lock(mWorkLock);
    work2enabled = enabled;
  }
  workEvent.notify_all();
}

bool LoaderThreads::ReadOne() {
  std::unique_lock lock(mWorkLock);
  DataRequest* request = TakeFirst(workRequests);
  // Released before the read, so that Post and the other threads need not wait for it.
  lock.unlock();
  if (request != nullptr) WorkProcessRequest(*request);
  return request != nullptr;
}

DataRequest* LoaderThreads::TakeFinished() {
  const std::lock_guard lock(mMainLock);
  return TakeFirst(mainRequests);
}

void LoaderThreads::Run(std::string_view name, bool isSecond) {
  NameThisThread(name);
  while (DataRequest* request = AwaitWork(isSecond)) WorkProcessRequest(*request);
}

// Null once the threads are to stop.
DataRequest* LoaderThreads::AwaitWork(bool isSecond) {
  std::unique_lock lock(mWorkLock);
  // Stopping wins over queued work: requests not yet taken stay unread.
  workEvent.wait(lock, [&] { return mIsStop || (!workRequests.empty() && (!isSecond || work2enabled)); });
  return mIsStop ? nullptr : TakeFirst(workRequests);
}

void LoaderThreads::WorkProcessRequest(DataRequest& request) {
  Guarded("a package read", [&request] { request.OnWork(); });
  const std::lock_guard lock(mMainLock);
  mainRequests.push_back(&request);
}

}  // namespace zambro
