// A ring between one thread that puts and one that takes.
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <utility>
#include <vector>

namespace zambro {

template <class T>
class LockFreeQueue {
 public:
  static constexpr int32_t kDefaultCapacity = 64;

  explicit LockFreeQueue(int32_t capacity = kDefaultCapacity) : mSlots(std::max(capacity, 1)) {}

  int32_t capacity() const { return static_cast<int32_t>(mSlots.size()); }
  int32_t Count() const { return static_cast<int32_t>(mTail - mHead); }

  // Sleeps while the ring is full.
  void Enqueue(T item) {
    while (Count() >= capacity()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    mSlots[mTail % mSlots.size()] = std::move(item);
    ++mTail;
  }

  // The default value when the ring is empty.
  T Dequeue() {
    if (Count() == 0) return T{};
    T item = std::move(mSlots[mHead % mSlots.size()]);
    ++mHead;
    return item;
  }

  // Only while neither thread uses the queue.
  void Clear() {
    mHead = 0;
    mTail = 0;
  }

 private:
  std::vector<T> mSlots;
  // Wide enough never to wrap, which would make a capacity that is no power of two skip slots.
  std::atomic<uint64_t> mHead = 0;
  std::atomic<uint64_t> mTail = 0;
};

}  // namespace zambro
