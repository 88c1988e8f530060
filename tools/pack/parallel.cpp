/*
 * Threads draw job numbers from one atomic counter until none are left. A failure is kept under
 * its job's number, so it stops no other job and needs no lock.
 */
#include "pack/parallel.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>

#include <fmt/ranges.h>

#include "pack/origin.h"

namespace zambro::pack {

void RunInParallel(const std::vector<std::function<void()>>& jobs) {
  std::vector<std::string> failures(jobs.size());
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t job = next++; job < jobs.size(); job = next++) {
      try {
        jobs[job]();
      } catch (const std::exception& error) {
        failures[job] = error.what();
      }
    }
  };
  {
    // The core count may be reported as 0. Leaving this block joins the threads, before the
    // failures are read.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) worker = std::jthread(work);
  }
  std::erase(failures, "");
  if (!failures.empty()) throw ContentError(fmt::format("{}", fmt::join(failures, "\n")));
}

}  // namespace zambro::pack
