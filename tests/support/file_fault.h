// Makes file operations fail for as long as it lives.
//
// To fail each operation of a step in turn, count `n` up from 1 until a FileFault(n) is not Reached().
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <system_error>

#include "platform/device/files.h"

namespace zambro::test {

class FileFault {
 public:
  // Onwards stands for a crash: nothing after the failing operation reaches the disk either.
  enum class Extent { Once, Onwards };

  // The n-th operation from now, counted from 1.
  explicit FileFault(int n, Extent extent = Extent::Once, std::errc reason = std::errc::io_error)
      : FileFault(reason, [n, extent, count = 0](files::Operation, const std::string&) mutable {
          return ++count == n || (count > n && extent == Extent::Onwards);
        }) {}

  // Every operation of one kind whose path ends in `suffix`. A safe write has the file's own name only in its
  // Rename.
  explicit FileFault(files::Operation failing, const std::string& suffix = {},
                     std::errc reason = std::errc::io_error)
      : FileFault(reason, [failing, suffix](files::Operation operation, const std::string& path) {
          return operation == failing && path.ends_with(suffix);
        }) {}

  ~FileFault() { files::SetFaultHook(mPrevious); }

  bool Reached() const { return mReached; }

 private:
  FileFault(std::errc reason, std::function<bool(files::Operation, const std::string&)> fails) {
    mPrevious = files::SetFaultHook(
        [this, reason, fails](files::Operation operation, const std::string& path) -> std::error_code {
          if (!fails(operation, path)) return {};
          mReached = true;
          return std::make_error_code(reason);
        });
  }

  std::atomic<bool> mReached = false;
  files::FaultHook mPrevious;
};

}  // namespace zambro::test
