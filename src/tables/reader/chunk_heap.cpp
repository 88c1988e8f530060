/*
 * Hands out memory by moving a pointer through chunks that are linked newest first, and gives it
 * all back in Clear.
 */
#include "tables/reader/chunk_heap.h"

#include <algorithm>
#include <new>
#include <utility>

#include "platform/device/native_memory.h"

namespace zambro {
namespace {

constexpr size_t kAlignment = 8;

}  // namespace

void* MBTinyHeap::Allocate(size_t n) {
  // Rounding each size up, 13 to 16 for example, keeps mPos on a multiple of 8 for the next
  // request.
  n = (n + kAlignment - 1) / kAlignment * kAlignment;
  if (n > static_cast<size_t>(mEnd - mPos)) {
    // A large request leaves the rest of the current chunk to the small ones.
    if (n > kChunkSize / 2) return AllocateChunk(n);
    mPos = static_cast<std::byte*>(AllocateChunk(kChunkSize));
    mEnd = mPos + kChunkSize;
  }
  return std::exchange(mPos, mPos + n);
}

void* MBTinyHeap::AllocateChunk(size_t n) {
  static_assert(sizeof(Chunk) % kAlignment == 0);
  mChunk = new (NativeMemory::Alloc(sizeof(Chunk) + n, NativeMemoryType::ChunkHeap)) Chunk{mChunk};
  // The usable memory starts right behind the header, whose size is a multiple of 8 so that
  // alignment holds there too.
  return mChunk + 1;
}

void MBTinyHeap::Clear() {
  while (mChunk != nullptr) NativeMemory::Free(std::exchange(mChunk, mChunk->mNext));
  mPos = mEnd = nullptr;
}

std::span<char> MBTinyHeap::Copy(std::string_view text) {
  char* copy = static_cast<char*>(Allocate(text.size()));
  std::ranges::copy(text, copy);
  return {copy, text.size()};
}

}  // namespace zambro
