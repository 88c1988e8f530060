// Reading a host function's arguments and pushing its results, by their host types:
//
//   int TOLUA_Add(lua_State*) { return Put(Get<int>(1) + GetOr(2, 1)); }
//
// All of it works on LuaToAddonMgr::m_L. Where a class's own members hide a name, write LuaRgsHelper::Get.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "scripting/host/script_host.h"

namespace zambro {
inline namespace LuaRgsHelper {

inline lua_State* CurrentState() { return LuaToAddonMgr::m_L; }

// A specialisation has Put(value), Get(index) and Check(index); and SafeGet(index) where Get can fail.
template <class T>
struct Converter;

// Unless its converter says otherwise, a value of the wrong kind reads as 0, empty or null.
template <class T>
auto Get(int index) {
  return Converter<T>::Get(index);
}

// Logs a failure in place of raising it.
template <class T>
auto SafeGet(int index) {
  if constexpr (requires { Converter<T>::SafeGet(index); }) {
    return Converter<T>::SafeGet(index);
  } else {
    return Get<T>(index);
  }
}

// Never fails.
template <class T>
bool IsType(int index) {
  return Converter<T>::Check(index);
}

// Whether the slots from `begin` on suit the types.
template <class... Types>
bool CheckTypes(int begin) {
  return (IsType<Types>(begin++) && ...);
}

// For an optional argument: the fallback stands in for whatever does not suit the type.
template <class T>
T GetOr(int index, T fallback) {
  return IsType<T>(index) ? Get<T>(index) : fallback;
}

// Returns how many values it pushed, which is what a host function returns.
template <class... Types>
int Put(const Types&... values) {
  (Converter<std::decay_t<Types>>::Put(values), ...);
  return sizeof...(Types);
}

// A size would reach scripts as text. Cast it to int, or say PutULong.
int Put(size_t) = delete;

inline int PutNil() {
  lua_pushnil(CurrentState());
  return 1;
}

// True for every argument that was passed, nil included.
inline bool IsArg(int index) { return !lua_isnone(CurrentState(), index); }
// False for an argument that was not passed.
inline bool IsNil(int index) { return lua_isnil(CurrentState(), index); }
inline bool IsTable(int index) { return lua_istable(CurrentState(), index); }
// Unlike IsType, these take no numeric string for a number, and no number for a string.
inline bool IsNumber(int index) { return lua_type(CurrentState(), index) == LUA_TNUMBER; }
inline bool IsString(int index) { return lua_type(CurrentState(), index) == LUA_TSTRING; }
inline int ArgCount() { return lua_gettop(CurrentState()); }

// Logs the text when `safe`, and otherwise raises it as a script error.
void RgsError(bool safe, std::string_view msg);

}  // namespace LuaRgsHelper
}  // namespace zambro
