/*
 * Keeps shared entries without duplicates and runs them in order, in a way that lets callbacks
 * change the list meanwhile.
 */
#include "platform/widgets/callback_list.h"

#include <algorithm>

#include "platform/base/log.h"

namespace zambro {

void CallbackList::Add(Callback<> callback, bool isOneShot) {
  Add(std::make_shared<CallbackEntry>(std::move(callback), isOneShot));
}

void CallbackList::Add(std::shared_ptr<CallbackEntry> entry) {
  if (entry && !Holds(entry)) mEntries.push_back(std::move(entry));
}

void CallbackList::Remove(const CallbackEntry& entry) {
  std::erase_if(mEntries, [&entry](const auto& held) { return held.get() == &entry; });
}

void CallbackList::RemoveDead() {
  std::erase_if(mEntries, [](const auto& entry) { return !entry->mCallback; });
}

bool CallbackList::Holds(const std::shared_ptr<CallbackEntry>& entry) const {
  return std::ranges::find(mEntries, entry) != mEntries.end();
}

void CallbackList::Run() {
  // The copy keeps the loop valid and the entries alive while callbacks add or remove some.
  const auto entries = mEntries;
  for (const auto& entry : entries) {
    if (!Holds(entry)) continue;
    // A one-shot entry leaves before its call, so a callback that runs the list again does not
    // fire it twice.
    if (entry->mIsOneShot || !entry->mCallback) Remove(*entry);
    Guarded("a widget callback", entry->mCallback);
  }
}

}  // namespace zambro
