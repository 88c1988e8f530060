/*
 * Lets a script function sit in a widget's callback list as a single entry, made on demand and
 * then reused.
 */
#include "scripting/binding/event_delegate.h"

#include "scripting/binding/registration.h"

namespace zambro {
inline namespace LuaRgsHelper {

// The callback holds `this`, so a copied entry would go on calling the original's function; hence
// the deleted copies.
LuaEventDelegate::LuaEventDelegate() : CallbackEntry(Callback<>::WithoutOwner([this] { luaDelegate(); })) {}

std::shared_ptr<LuaEventDelegate> EventDelegate_Get(CallbackList& list) {
  std::shared_ptr<LuaEventDelegate> entry = list.Find<LuaEventDelegate>();
  if (!entry) {
    entry = std::make_shared<LuaEventDelegate>();
    list.Add(entry);
  }
  return entry;
}

int EventDelegate_Put(CallbackList& list) { return Put(EventDelegate_Get(list)); }

int EventDelegate_Set(CallbackList& list) {
  if (const LuaFunction function = IsArg(kPropertyValue) ? Get<LuaFunction>(kPropertyValue) : nullptr) {
    // Only the function inside is swapped, so the entry keeps its place among the list's other
    // callbacks.
    EventDelegate_Get(list)->luaDelegate.m_function = function;
  } else if (const std::shared_ptr<LuaEventDelegate> entry = list.Find<LuaEventDelegate>()) {
    list.Remove(*entry);
  }
  return 0;
}

}  // namespace LuaRgsHelper
}  // namespace zambro
