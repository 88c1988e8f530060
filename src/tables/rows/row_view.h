// The rows of one host table, and the static look-ups that every row class inherits.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace zambro {

struct MBLine {
  MBLine() = default;
  MBLine(const MBLine&) = default;
  MBLine& operator=(const MBLine&) = default;
  virtual ~MBLine() = default;

  int32_t id = 0;
};

// A view as the row builder sees it. A row of another class than the view's is logged and dropped.
class MBTable {
 public:
  virtual ~MBTable() = default;

  virtual void Add(std::unique_ptr<MBLine> item) = 0;
  // The row with the same id takes the item's values; without one the item goes where its id belongs.
  virtual void Merge(std::unique_ptr<MBLine> item) = 0;
  // Empties the view and makes room for `count` rows.
  virtual void Reset(int count) = 0;
  // Makes room for `count` more rows.
  virtual void AddCount(int count) = 0;
  virtual int Count() const = 0;
  virtual const MBLine* Item(int id) const = 0;

 protected:
  static void LogWrongClass(const MBLine& item, const std::bad_cast& error);
};

// No row is ever freed, so a pointer to one may be kept. It shows the new values after a reload.
template <class T>
class MBViewInt final : public MBTable {
 public:
  void Add(std::unique_ptr<MBLine> item) override {
    if (T* row = AsRow(*item)) mData.push_back(Keep(row, std::move(item)));
  }

  void Merge(std::unique_ptr<MBLine> item) override {
    T* row = AsRow(*item);
    if (row == nullptr) return;
    if (T* known = Search(row->id)) {
      *known = *row;
      return;
    }
    // From the back, since new ids are mostly the largest.
    const auto last =
        std::find_if(mData.rbegin(), mData.rend(), [row](T* other) { return other->id < row->id; });
    mData.insert(last.base(), Keep(row, std::move(item)));
  }

  void Reset(int count) override {
    mData.clear();
    AddCount(count);
  }
  void AddCount(int count) override { mData.reserve(mData.size() + static_cast<size_t>(std::max(count, 0))); }
  int Count() const override { return static_cast<int>(mData.size()); }
  const MBLine* Item(int id) const override { return Search(id); }

  const T* Find(int id) const { return Search(id); }
  const T* Get(int idx) const {
    return idx >= 0 && idx < Count() ? mData[static_cast<size_t>(idx)] : nullptr;
  }

  // For loops: `for (const T* row : T::GetView())`.
  const T* const* begin() const { return mData.data(); }
  const T* const* end() const { return mData.data() + mData.size(); }

 private:
  static T* AsRow(MBLine& item) {
    try {
      return &dynamic_cast<T&>(item);
    } catch (const std::bad_cast& error) {
      LogWrongClass(item, error);
      return nullptr;
    }
  }

  T* Keep(T* row, std::unique_ptr<MBLine> owner) {
    mOwned.push_back(std::move(owner));
    return row;
  }

  // Relies on the data files listing their ids in ascending order.
  T* Search(int id) const {
    size_t low = 0;
    size_t high = mData.size();
    while (low < high) {
      const size_t middle = low + (high - low) / 2;
      if (mData[middle]->id == id) return mData[middle];
      if (mData[middle]->id < id) {
        low = middle + 1;
      } else {
        high = middle;
      }
    }
    return nullptr;
  }

  std::vector<T*> mData;
  std::vector<std::unique_ptr<MBLine>> mOwned;
};

template <class T>
struct MBDefineBase : MBLine {
  // Null when there is no such row.
  static const T* Find(int rowId) { return GetView().Find(rowId); }
  // By position in the table's files; null outside them.
  static const T* Get(int idx) { return GetView().Get(idx); }
  static int Count() { return GetView().Count(); }

  static MBViewInt<T>& GetView() {
    static MBViewInt<T> view;
    return view;
  }
};

}  // namespace zambro
