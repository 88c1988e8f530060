// A bump allocator for the short-lived records of a table load, which are all freed in one step.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>

namespace zambro {

class MBTinyHeap {
 public:
  static constexpr size_t kChunkSize = 16000;

  MBTinyHeap() = default;
  ~MBTinyHeap() { Clear(); }
  MBTinyHeap(const MBTinyHeap&) = delete;
  MBTinyHeap& operator=(const MBTinyHeap&) = delete;

  // Aligned to 8, and not zeroed.
  void* Allocate(size_t n);
  // In a chunk of its own.
  void* AllocateChunk(size_t n);
  void Clear();
  bool IsEmpty() const { return mChunk == nullptr; }

  template <class T>
    requires std::is_trivially_destructible_v<T>
  std::span<T> New(size_t count) {
    T* items = static_cast<T*>(Allocate(count * sizeof(T)));
    std::uninitialized_value_construct_n(items, count);
    return {items, count};
  }

  std::span<char> Copy(std::string_view text);

 private:
  struct Chunk {
    Chunk* mNext;
  };

  Chunk* mChunk = nullptr;  // The newest.
  std::byte* mPos = nullptr;
  std::byte* mEnd = nullptr;
};

}  // namespace zambro
