// The one entry of a widget's callback list that calls a script function.
#pragma once

#include <memory>

#include "platform/widgets/callback_list.h"
#include "scripting/binding/script_calls.h"

namespace zambro {
inline namespace LuaRgsHelper {

class LuaEventDelegate final : public CallbackEntry {
 public:
  LuaEventDelegate();
  LuaEventDelegate(const LuaEventDelegate&) = delete;
  LuaEventDelegate& operator=(const LuaEventDelegate&) = delete;

  ConvertionDelegateV<> luaDelegate;
};

// Appends the entry, with no function yet, when the list has none.
std::shared_ptr<LuaEventDelegate> EventDelegate_Get(CallbackList& list);
// A property's getter.
int EventDelegate_Put(CallbackList& list);
// A property's setter: a function takes the entry's place, and nil removes the entry.
int EventDelegate_Set(CallbackList& list);

}  // namespace LuaRgsHelper
}  // namespace zambro
