// Counts the heap allocations that this thread makes while the counter lives.
#pragma once

#include <cstddef>

namespace zambro::test {

class AllocationCounter {
 public:
  AllocationCounter();

  size_t Count() const;

 private:
  size_t mStart;
};

}  // namespace zambro::test
