// The two threads that read package files, and the queues that they share with the main thread. The queues
// do not hold their requests: the owner keeps each alive until it has come back, or until this is gone.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string_view>
#include <thread>

namespace zambro {

class DataRequest;

class LoaderThreads {
 public:
  // The second thread starts disabled.
  LoaderThreads();
  // Waits for the reads in hand, and drops the rest.
  ~LoaderThreads();
  LoaderThreads(const LoaderThreads&) = delete;
  LoaderThreads& operator=(const LoaderThreads&) = delete;

  void Post(DataRequest& request);
  // A read in hand is still finished.
  void EnableSecond(bool enabled);
  // Does the next queued read on the calling thread. False when there was none.
  bool ReadOne();
  // Null when no read has finished.
  DataRequest* TakeFinished();

 private:
  void Run(std::string_view name, bool isSecond);
  DataRequest* AwaitWork(bool isSecond);
  void WorkProcessRequest(DataRequest& request);

  // No code holds both locks.
  std::mutex mWorkLock;
  std::condition_variable workEvent;
  std::deque<DataRequest*> workRequests;
  bool mIsStop = false;
  bool work2enabled = false;

  std::mutex mMainLock;
  std::deque<DataRequest*> mainRequests;

  std::thread thread;
  std::thread thread2;
};

}  // namespace zambro
