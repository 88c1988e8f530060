// A pool of whole objects. They come back last in, first out, and are not reset.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace zambro {

// `Pointer` is a unique or a shared pointer.
template <class T, class Pointer = std::unique_ptr<T>>
class CacheList {
 public:
  explicit CacheList(size_t capacity = 0) { mCacheItems.reserve(capacity); }

  Pointer Get() {
    if (mCacheItems.empty()) return std::make_unique<T>();
    Pointer item = std::move(mCacheItems.back());
    mCacheItems.pop_back();
    return item;
  }

  void Put(Pointer item) { mCacheItems.push_back(std::move(item)); }

  // Leaves `items` empty.
  void Put(std::vector<Pointer>& items) {
    for (Pointer& item : items) Put(std::move(item));
    items.clear();
  }

  void Clear() { mCacheItems.clear(); }

 private:
  std::vector<Pointer> mCacheItems;
};

}  // namespace zambro
