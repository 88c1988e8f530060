// Counts the heap allocations that this thread makes while the counter lives.
#pragma once

#include <cstddef>

namespace zambro::test {

class AllocationCounter {
 public:
  // A sanitizer's build counts every malloc instead, the script heap's among them.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  static constexpr bool kCountsOnlyOperatorNew = false;
#else
  static constexpr bool kCountsOnlyOperatorNew = true;
#endif

  AllocationCounter();

  size_t Count() const;

 private:
  size_t mStart;
};

}  // namespace zambro::test
