/*
 * Gives scripts one C closure, Call, for all host functions, told apart by an index in upvalue 1.
 * Push builds the closure; Call looks the function up and runs it with m_L set to the calling
 * thread.
 */
#include "scripting/binding/safe_call.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include <fmt/format.h>

#include "scripting/host/script_host.h"

namespace zambro {
namespace {

// Out of line, to keep the trampoline's own frame small.
[[noreturn, gnu::noinline]] void RaiseBadIndex(lua_State* L, int index) {
  lua::Raise(L, fmt::format("SafeCallApi : bad function index {}", index));
}

}  // namespace

SafeCall::GuardL::GuardL(lua_State* L) : mPrevious(std::exchange(LuaToAddonMgr::m_L, L)) {}

SafeCall::GuardL::~GuardL() { LuaToAddonMgr::m_L = mPrevious; }

// Some closures are made anew for each object that they serve, so a function keeps the index it has.
int SafeCall::Make(lua_CFunction fn) {
  const auto index = std::ranges::find(mCacheInfos, fn) - mCacheInfos.begin();
  // Nothing is taken out of the list, so an index held by a closure stays valid.
  if (index == std::ssize(mCacheInfos)) mCacheInfos.push_back(fn);
  return static_cast<int>(index) + 1;
}

void SafeCall::Push(lua_CFunction fn, int upCount) {
  lua_State* L = LuaToAddonMgr::m_L;
  lua_pushlightuserdata(L, reinterpret_cast<void*>(static_cast<intptr_t>(Make(fn))));
  // Moves the index below the `upCount` values, which makes it upvalue 1 and them 2 and up.
  lua_insert(L, -(upCount + 1));
  lua_pushcclosure(L, Call, upCount + 1);
}

int SafeCall::Call(lua_State* L) {
  const auto index = static_cast<int>(reinterpret_cast<intptr_t>(lua_touserdata(L, lua_upvalueindex(1))));
  if (index < 1 || index > std::ssize(mCacheInfos)) RaiseBadIndex(L, index);
  try {
    // The guard ends before the catch block runs, so m_L is already restored when the script error
    // is raised.
    const GuardL guard(L);
    return mCacheInfos[index - 1](L);
  } catch (const std::exception& error) {
    LuaRaw::Error("[SafeCall]", L, error);
  }
}

void LuaRaw::PushFunction(lua_State* L, std::string_view name, lua_CFunction fn) {
  if (L == LuaToAddonMgr::m_L) {
    SafeCall::Push(fn);
  } else {
    lua::PushGuarded(L, name, fn);
  }
}

void LuaRaw::Error(std::string_view name, lua_State* L, const std::exception& error) {
  lua::RaiseException(L, name, error);
}

}  // namespace zambro
