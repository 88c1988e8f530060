// A small dictionary that keeps its entries in the order they came, and never fails for a missing key.
#pragma once

#include <algorithm>
#include <list>
#include <optional>
#include <utility>

namespace zambro {

template <class T, class TO>
class SafeDictionary {
 public:
  using Entry = std::pair<T, std::optional<TO>>;

  std::optional<TO> operator[](const T& key) const {
    const auto found = std::ranges::find(mEntries, key, &Entry::first);
    return found != mEntries.end() ? found->second : std::nullopt;
  }

  void Set(const T& key, std::optional<TO> value) {
    const auto found = std::ranges::find(mEntries, key, &Entry::first);
    if (found != mEntries.end()) {
      found->second = std::move(value);
    } else {
      mEntries.emplace_back(key, std::move(value));
    }
  }

  auto begin() const { return mEntries.begin(); }
  auto end() const { return mEntries.end(); }

 private:
  std::list<Entry> mEntries;
};

}  // namespace zambro
