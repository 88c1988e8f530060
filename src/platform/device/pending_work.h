// Held while a thread or a socket has work outstanding. As long as one exists, a headless run paces its
// frames in real time, so that game time cannot race ahead of the work it waits for. Safe on any thread.
#pragma once

#include <atomic>

namespace zambro {

class PendingWork {
 public:
  PendingWork() { ++Count(); }
  PendingWork(const PendingWork& /*other*/) noexcept { ++Count(); }
  PendingWork& operator=(const PendingWork&) = default;
  ~PendingWork() { --Count(); }

  static bool Any() { return Count() > 0; }

 private:
  static std::atomic<int>& Count() {
    static std::atomic<int> count = 0;
    return count;
  }
};

}  // namespace zambro
