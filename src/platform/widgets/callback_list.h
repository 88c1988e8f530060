// The callbacks of one event of a widget, such as a slider's change.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "platform/base/callback.h"

namespace zambro {

// A subclass marks an entry so that its maker can find it again.
class CallbackEntry {
 public:
  explicit CallbackEntry(Callback<> callback, bool isOneShot = false)
      : mCallback(std::move(callback)), mIsOneShot(isOneShot) {}
  virtual ~CallbackEntry() = default;

 private:
  friend class CallbackList;

  Callback<> mCallback;
  bool mIsOneShot;
};

class CallbackList {
 public:
  void Add(Callback<> callback, bool isOneShot = false);
  // Adding an entry that the list holds changes nothing.
  void Add(std::shared_ptr<CallbackEntry> entry);
  void Remove(const CallbackEntry& entry);
  // Those whose owner is gone.
  void RemoveDead();
  void Clear() { mEntries.clear(); }

  // The first entry of that class, or null.
  template <class Entry>
  std::shared_ptr<Entry> Find() const {
    for (const auto& entry : mEntries) {
      if (auto found = std::dynamic_pointer_cast<Entry>(entry)) return found;
    }
    return nullptr;
  }

  size_t Size() const { return mEntries.size(); }
  // Calls them in order, dropping one-shot entries and those whose owner is gone. A failure is logged and the
  // rest still run. Entries added meanwhile wait for the next run; removed ones are not called.
  void Run();

 private:
  bool Holds(const std::shared_ptr<CallbackEntry>& entry) const;

  std::vector<std::shared_ptr<CallbackEntry>> mEntries;
};

}  // namespace zambro
