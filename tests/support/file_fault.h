// Makes file operations fail for as long as it lives.
//
// To fail each operation of a step in turn, count `n` up from 1 until a FileFault(n) is not Reached().
#pragma once

#include <atomic>
#include <string>

#include "platform/device/files.h"

namespace zambro::test {

class FileFault {
 public:
  // Onwards stands for a crash: nothing after the failing operation reaches the disk either.
  enum class Extent { Once, Onwards };

  // The n-th operation from now, counted from 1.
  explicit FileFault(int n, Extent extent = Extent::Once)
      : FileFault([n, extent, count = 0](files::Operation, const std::string&) mutable {
          return ++count == n || (count > n && extent == Extent::Onwards);
        }) {}

  // Every operation of one kind whose path ends in `suffix`. A safe write has the file's own name only in its
  // Rename.
  explicit FileFault(files::Operation failing, const std::string& suffix = {})
      : FileFault([failing, suffix](files::Operation operation, const std::string& path) {
          return operation == failing && path.ends_with(suffix);
        }) {}

  ~FileFault() { files::SetFaultHook(mPrevious); }

  bool Reached() const { return mReached; }

 private:
  explicit FileFault(files::FaultHook fails) {
    mPrevious = files::SetFaultHook([this, fails](files::Operation operation, const std::string& path) {
      if (!fails(operation, path)) return false;
      mReached = true;
      return true;
    });
  }

  std::atomic<bool> mReached = false;
  files::FaultHook mPrevious;
};

}  // namespace zambro::test
