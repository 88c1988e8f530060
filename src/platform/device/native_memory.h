// Blocks of raw memory, with running totals for each kind of use. Safe on any thread.
#pragma once

#include <cstdint>
#include <memory>

namespace zambro {

enum class NativeMemoryType : uint8_t {
  None,
  ChunkHeap,
  RawList,
  RawArray,
  Stream,
  AssetBundle,
  StringMerge,
  Count
};

class NativeMemory {
 public:
  // Sizes include each block's 8-byte header.
  struct Info {
    int32_t size = 0;
    int32_t count = 0;

    bool operator==(const Info&) const = default;
  };

  struct Deleter {
    void operator()(void* address) const { Free(address); }
  };

  // Aligned to 8 bytes. Throws std::length_error for a negative size, or one that the header cannot record.
  static void* Alloc(int64_t size, NativeMemoryType type);
  static void* AllocZero(int64_t size, NativeMemoryType type);
  static void FillZero(void* address, int64_t size);
  // Null is ignored.
  static void Free(void* address);
  static void Free(intptr_t address) { Free(reinterpret_cast<void*>(address)); }

  static Info allocTotalInfo();
  // Blocks of the type Count are in the total only.
  static Info TypeInfos(NativeMemoryType type);
};

// Owns a block from NativeMemory::Alloc.
template <class T>
using NativePtr = std::unique_ptr<T, NativeMemory::Deleter>;

}  // namespace zambro
