// A list whose objects and buffers are pooled, so that per-move code allocates nothing once warm.
// Each element type has pools of its own. Main thread only.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace zambro {

template <class T>
class SharedList {
  struct Returner {
    void operator()(SharedList* list) const {
      list->Clear();
      GetPools().lists.emplace_back(list);
    }
  };

 public:
  // A list taken from the pool. It goes back when the handle ends, or earlier through PutList.
  using Handle = std::unique_ptr<SharedList, Returner>;
  // Positive when `left` sorts after `right`.
  using CompareFunc = std::function<int(const T& left, const T& right)>;

  static constexpr int32_t BufferMiniSize = 8;

  static Handle GetList() {
    auto& lists = GetPools().lists;
    return Handle(lists.empty() ? new SharedList : TakeLast(lists).release());
  }
  static void PutList(Handle& list) { list.reset(); }

  SharedList() = default;
  SharedList(const SharedList&) = delete;
  SharedList& operator=(const SharedList&) = delete;
  ~SharedList() { Clear(); }

  int32_t Count() const { return mSize; }
  // All of the storage, of which the first Count() slots are in use.
  std::span<T> buffer() { return {mBuffer.get(), static_cast<size_t>(mCapacity)}; }

  // The default value for an index outside the list.
  T operator[](int32_t index) const { return index >= 0 && index < mSize ? mBuffer[index] : T{}; }

  T* begin() { return mBuffer.get(); }
  T* end() { return begin() + mSize; }
  const T* begin() const { return mBuffer.get(); }
  const T* end() const { return begin() + mSize; }

  void Add(T item) { Insert(mSize, std::move(item)); }

  // Insert and RemoveAt ignore an index that is out of range.
  void Insert(int32_t index, T item) {
    if (index < 0 || index > mSize) return;
    if (mSize == mCapacity) AllocateMore();
    std::move_backward(begin() + index, end(), end() + 1);
    mBuffer[index] = std::move(item);
    ++mSize;
  }

  void RemoveAt(int32_t index) {
    if (index < 0 || index >= mSize) return;
    std::move(begin() + index + 1, end(), begin() + index);
    mBuffer[--mSize] = T{};
  }

  bool Remove(const T& item) {
    const T* found = std::find(begin(), end(), item);
    if (found == end()) return false;
    RemoveAt(static_cast<int32_t>(found - begin()));
    return true;
  }

  bool Contains(const T& item) const { return std::find(begin(), end(), item) != end(); }

  // Gives the buffer back too.
  void Clear() { PutBuffer(std::move(mBuffer), std::exchange(mCapacity, 0), std::exchange(mSize, 0)); }

  // Stable. Each pass starts just before the place where the last one first found disorder.
  void Sort(const CompareFunc& comparer) {
    const int32_t last = mSize - 1;
    bool exchanged = true;
    for (int32_t start = 0; exchanged;) {
      exchanged = false;
      for (int32_t i = start; i < last; ++i) {
        if (comparer(mBuffer[i], mBuffer[i + 1]) > 0) {
          std::swap(mBuffer[i], mBuffer[i + 1]);
          if (!exchanged) start = std::max(i - 1, 0);
          exchanged = true;
        }
      }
    }
  }

 private:
  using Buffer = std::unique_ptr<T[]>;

  struct BufferInfo {
    BufferInfo(int32_t length, size_t idleCapacity) : bufferSize(length) { buffers.reserve(idleCapacity); }

    int32_t bufferSize;
    std::vector<Buffer> buffers;
  };

  struct Pools {
    static constexpr size_t kFirstListCapacity = 100;

    Pools() { lists.reserve(kFirstListCapacity); }

    std::array<BufferInfo, 7> bufferInfos{
        {{4, 100}, {8, 100}, {16, 100}, {32, 50}, {64, 50}, {128, 20}, {256, 10}}};
    std::vector<std::unique_ptr<SharedList>> lists;
  };

  // Never destroyed: lists in other statics come back at the program's end.
  static Pools& GetPools() {
    static auto* pools = new Pools;
    return *pools;
  }

  template <class Item>
  static Item TakeLast(std::vector<Item>& items) {
    Item item = std::move(items.back());
    items.pop_back();
    return item;
  }

  // A buffer of at least `length` elements, and its real length.
  static std::pair<Buffer, int32_t> GetBuffer(int32_t length) {
    for (BufferInfo& info : GetPools().bufferInfos) {
      if (info.bufferSize < length) continue;
      return {info.buffers.empty() ? std::make_unique<T[]>(info.bufferSize) : TakeLast(info.buffers),
              info.bufferSize};
    }
    return {std::make_unique<T[]>(length), length};
  }

  static void PutBuffer(Buffer buffer, int32_t length, int32_t count) {
    if (!buffer) return;
    std::fill_n(buffer.get(), count, T{});
    auto& infos = GetPools().bufferInfos;
    const auto info = std::ranges::find(infos, length, &BufferInfo::bufferSize);
    if (info != infos.end()) info->buffers.push_back(std::move(buffer));
  }

  void AllocateMore() {
    auto [larger, length] = GetBuffer(std::max(2 * mCapacity, BufferMiniSize));
    std::move(begin(), end(), larger.get());
    PutBuffer(std::exchange(mBuffer, std::move(larger)), std::exchange(mCapacity, length), mSize);
  }

  Buffer mBuffer;
  int32_t mCapacity = 0;
  int32_t mSize = 0;
};

}  // namespace zambro
