/*
 * Moves RawList's elements between blocks as a list grows or is refilled. Capacity counts
 * elements, not bytes, so a list must be given the same valueSize for as long as it holds a block.
 */
#include "platform/base/raw_list.h"

#include "platform/device/native_memory.h"

namespace zambro {
namespace {

constexpr int64_t kSmallestGrownCapacity = 32;

// The new block is taken first, so that a refused size leaves the list as it was.
void Reallocate(RawDataList& list, int64_t capacity, int32_t valueSize, int32_t keptElements) {
  auto* block = static_cast<std::byte*>(NativeMemory::Alloc(capacity * valueSize, NativeMemoryType::RawList));
  std::copy_n(list.data, keptElements * valueSize, block);
  NativeMemory::Free(std::exchange(list.data, block));
  list.capacity = static_cast<int32_t>(capacity);
}

}  // namespace

void RawDataList::Clear() {
  NativeMemory::Free(data);
  *this = {};
}

void RawDataList::Reset(int32_t count, int32_t valueSize) {
  if (count > capacity) Reallocate(*this, count, valueSize, 0);
  size = std::max(count, 0);
}

void RawDataList::Reset(const RawDataList& source, int32_t valueSize) {
  if (&source == this) return;
  Reset(source.size, valueSize);
  std::copy_n(source.data, size * valueSize, data);
}

void* RawDataList::Add(int32_t valueSize) {
  // Growth goes 32, 64, 128 and so on. The move leaves earlier pointers and iterators into the
  // list dangling, so take them anew after an Add.
  if (size >= capacity)
    Reallocate(*this, std::max(kSmallestGrownCapacity, int64_t{2} * size), valueSize, size);
  return data + static_cast<ptrdiff_t>(size++) * valueSize;
}

}  // namespace zambro
