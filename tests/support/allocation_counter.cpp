#include "support/allocation_counter.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {
thread_local size_t gAllocations = 0;
}

// A sanitizer must keep its own operator new, and offers a hook in its place.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

// NOLINTNEXTLINE(*-reserved-identifier, *-identifier-naming)
extern "C" void __sanitizer_malloc_hook(const volatile void* /*block*/, size_t /*size*/) { ++gAllocations; }

#else

void* operator new(size_t size) {
  ++gAllocations;
  void* block = std::malloc(std::max<size_t>(size, 1));
  if (block == nullptr) throw std::bad_alloc();
  return block;
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, size_t /*size*/) noexcept { std::free(block); }

#endif

namespace zambro::test {

AllocationCounter::AllocationCounter() : mStart(gAllocations) {}

size_t AllocationCounter::Count() const { return gAllocations - mStart; }

}  // namespace zambro::test
