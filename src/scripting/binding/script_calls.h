// Calls of the functions that scripts have handed to the host, directly or as callbacks. A function that is
// null, or whose state has closed, is not called.
#pragma once

#include <type_traits>
#include <utility>

#include "platform/base/callback.h"
#include "scripting/converters/object_converters.h"
#include "scripting/converters/value_converters.h"

namespace zambro {
inline namespace LuaRgsHelper {

// Pushes the traceback function and `fn`, and returns the height before that. Push the arguments next.
int PCallCreate(lua_State* L, const LuaFunction& fn);
// Leaves `ret` results on top, or logs "[PCall error]" and leaves nils. The caller sets the top back.
void PCall(lua_State* L, int top, int args, int ret);
// Drops the results and sets the top back.
void PCall(lua_State* L, int top, int args);

// Reads one result and sets the top back. `L` is the current state.
template <class R>
R PCall(lua_State* L, int top, int args) {
  const lua::StackGuard guard(L, top);
  PCall(L, top, args, 1);
  return SafeGet<R>(-1);
}

// A script error is logged, and the result is then read from nil.
template <class R, class... Args>
R RCall(const LuaFunction& fn, const Args&... args) {
  if (!fn) return R{};
  const int top = PCallCreate(CurrentState(), fn);
  return PCall<R>(CurrentState(), top, Put<Args...>(args...));
}

// A script error is thrown as a LuaScriptException.
template <class... Args>
void CallOrThrow(const LuaFunction& fn, const Args&... args) {
  if (!fn) return;
  Put(fn);
  lua::Call(CurrentState(), Put<Args...>(args...), 0);
}

// With arguments a script error is logged. Without any it is thrown, for the caller's frame callback to log.
template <class... Args>
void VCall(const LuaFunction& fn, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    CallOrThrow(fn);
  } else if (fn) {
    const int top = PCallCreate(CurrentState(), fn);
    PCall(CurrentState(), top, Put<Args...>(args...));
  }
}

// A script function as a host callable. It fails as VCall does.
template <class... Args>
struct ConvertionDelegateV {
  LuaFunction m_function;

  void operator()(Args... args) const { VCall(m_function, args...); }
};

// Drag handlers get the vector as two numbers.
template <class P1>
struct ConvertionDelegateV<P1, Vec2> {
  LuaFunction m_function;

  void operator()(P1 p1, Vec2 v) const { VCall(m_function, p1, v.x, v.y); }
};

// Empty for a null function.
template <class... Args>
Callback<Args...> MakeDelegateV(LuaFunction fn) {
  if (!fn) return nullptr;
  return Callback<Args...>::WithoutOwner(ConvertionDelegateV<Args...>{std::move(fn)});
}

}  // namespace LuaRgsHelper
}  // namespace zambro
