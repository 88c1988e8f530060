/*
 * Puts a header in front of each block, so that Free can tell from the address alone what to take
 * off the totals. Alloc and Free both count through Account, with opposite signs. The counters are
 * atomic but share no lock, so a size and a count read together may belong to different moments.
 */
#include "platform/device/native_memory.h"

#include <array>
#include <atomic>
#include <cstring>
#include <new>
#include <stdexcept>

#include <fmt/format.h>

namespace zambro {
namespace {

struct Header {
  int32_t totalSize;
  int32_t type;
};

// Leaves room for the header, so that the sum in Alloc still fits its 32-bit field.
constexpr int64_t kLargestBlock = INT32_MAX - sizeof(Header);

struct Totals {
  std::atomic<int32_t> mSize = 0;
  std::atomic<int32_t> mCount = 0;

  void Add(int32_t size, int32_t count) {
    mSize += size;
    mCount += count;
  }
  NativeMemory::Info Read() const { return {mSize, mCount}; }
};

constinit Totals gAll;
constinit std::array<Totals, static_cast<size_t>(NativeMemoryType::Count)> gByType;

void Account(Header header, int32_t sign) {
  gAll.Add(sign * header.totalSize, sign);
  // The type Count equals the array's length, so it must not be used as an index.
  if (header.type < std::ssize(gByType)) gByType[header.type].Add(sign * header.totalSize, sign);
}

}  // namespace

void* NativeMemory::Alloc(int64_t size, NativeMemoryType type) {
  if (size < 0 || size > kLargestBlock)
    throw std::length_error(fmt::format("cannot allocate {} bytes", size));
  const auto totalSize = static_cast<int32_t>(size + sizeof(Header));
  // A request for 100 bytes records 108, and Free later subtracts the same 108.
  auto* header = new (::operator new(totalSize)) Header{totalSize, static_cast<int32_t>(type)};
  Account(*header, 1);
  return header + 1;
}

void* NativeMemory::AllocZero(int64_t size, NativeMemoryType type) {
  void* address = Alloc(size, type);
  FillZero(address, size);
  return address;
}

void NativeMemory::FillZero(void* address, int64_t size) {
  if (size > 0) std::memset(address, 0, size);
}

void NativeMemory::Free(void* address) {
  if (address == nullptr) return;
  // Works only for the exact address that Alloc returned, not for one further into the block.
  Header* header = static_cast<Header*>(address) - 1;
  // Must come before the delete, which takes the header away with the block.
  Account(*header, -1);
  ::operator delete(header);
}

NativeMemory::Info NativeMemory::allocTotalInfo() { return gAll.Read(); }

NativeMemory::Info NativeMemory::TypeInfos(NativeMemoryType type) {
  return type < NativeMemoryType::Count ? gByType[static_cast<size_t>(type)].Read() : Info{};
}

}  // namespace zambro
