// Subscriptions to named events, and their delivery.

#include <algorithm>

#include "core/collections/shared_list.h"
#include "ui/frames/frame.h"
#include "ui/frames/frame_registry.h"

namespace zambro {

void BetterListOnEvent::AddCheck(Ref<LuaCSFrame> frame) {
  // A frame that subscribes twice is kept once, so it gets each event once, in the order of first
  // subscription.
  if (std::ranges::find(list, frame) == list.end()) list.push_back(frame);
}

void BetterListOnEvent::RemoveCheck(Ref<LuaCSFrame> frame) { std::erase(list, frame); }

void M5UI2DParent::BindEventAndFrame(std::string_view eventName, Ref<LuaCSFrame> frame) {
  eventsCSFrame[std::string(eventName)].AddCheck(frame);
}

void M5UI2DParent::RemoveEventAndFrame(std::string_view eventName, Ref<LuaCSFrame> frame) {
  // Looks the name up without creating an entry, unlike the indexing in BindEventAndFrame.
  const auto found = eventsCSFrame.find(eventName);
  if (found != eventsCSFrame.end()) found->second.RemoveCheck(frame);
}

void M5UI2DParent::ClearEventAndFrame(Ref<LuaCSFrame> frame) {
  for (auto& [eventName, subscribers] : eventsCSFrame) subscribers.RemoveCheck(frame);
}

void M5UI2DParent::CallOnEvent(std::string_view eventName, EventArgs args) {
  const std::scoped_lock lock(mCallOnEventThreadLock);
  // The observer comes first and is told even of events that have no subscribers.
  if (mObserver) mObserver(eventName, args);
  const auto found = eventsCSFrame.find(eventName);
  if (found == eventsCSFrame.end()) return;

  // Handlers may post, subscribe and destroy frames while the delivery runs.
  const auto snapshot = SharedList<Ref<LuaCSFrame>>::GetList();
  // The live list is not touched after this copy. A frame that subscribes during delivery waits
  // for the next event, and one that unsubscribes still gets this one.
  for (const Ref<LuaCSFrame> frame : found->second.list) snapshot->Add(frame);
  for (const Ref<LuaCSFrame> frame : *snapshot) {
    // An earlier handler may have destroyed this frame or released its script reference.
    if (frame && frame->m_ref_self) frame->CallOnEvent(eventName, args);
  }
}

}  // namespace zambro
