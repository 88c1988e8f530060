// The lists that hold widgets' vertices. Their blocks are reused from frame to frame, and counted as RawList.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <utility>

#include "platform/base/color32.h"
#include "platform/base/math.h"

namespace zambro {

// Untyped, and no owner of its block: RawListBase is. Every operation is told the size of an element.
struct RawDataList {
  std::byte* data = nullptr;
  int32_t size = 0;
  int32_t capacity = 0;

  // Frees the block.
  void Clear();
  // Keeps the block, and what is in it, when that is large enough; otherwise the elements are undefined.
  void Reset(int32_t count, int32_t valueSize);
  void Reset(const RawDataList& source, int32_t valueSize);
  // The new element, for the caller to fill.
  void* Add(int32_t valueSize);
};

class RawListBase {
 public:
  int32_t size() const { return info.size; }
  void Clear() { info.Clear(); }

 protected:
  RawListBase() = default;
  RawListBase(RawListBase&& other) noexcept : info(std::exchange(other.info, {})) {}
  RawListBase& operator=(RawListBase&& other) noexcept {
    std::swap(info, other.info);
    return *this;
  }
  ~RawListBase() { Clear(); }

  RawDataList info;
};

template <class T>
class RawList : public RawListBase {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  static constexpr int32_t valueSize = sizeof(T);

  void Reset(int32_t count) { info.Reset(count, valueSize); }
  void Reset(const RawList& other) { info.Reset(other.info, valueSize); }
  void Reset(std::span<const T> values) {
    Reset(static_cast<int32_t>(values.size()));
    std::ranges::copy(values, begin());
  }
  void Add(T value) { *static_cast<T*>(info.Add(valueSize)) = value; }

  // An index outside the list reads as zero, and writing to it does nothing.
  T operator[](int32_t index) const { return Holds(index) ? begin()[index] : T{}; }
  void Set(int32_t index, T value) {
    if (Holds(index)) begin()[index] = value;
  }
  void AddX(int32_t index, float x)
    requires requires(T value) { value.x; }
  {
    if (Holds(index)) begin()[index].x += x;
  }

  T* begin() { return reinterpret_cast<T*>(info.data); }
  T* end() { return begin() + size(); }
  const T* begin() const { return reinterpret_cast<const T*>(info.data); }
  const T* end() const { return begin() + size(); }

 private:
  bool Holds(int32_t index) const { return index >= 0 && index < size(); }
};

using RawListVector2 = RawList<Vec2>;
using RawListVector3 = RawList<Vec3>;
using RawListColor32 = RawList<Color32>;

}  // namespace zambro
