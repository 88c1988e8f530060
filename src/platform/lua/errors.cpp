#include "platform/lua/errors.h"

#include <fmt/format.h>

#include "platform/base/log.h"

namespace zambro::lua {
namespace {

// Their addresses are registry keys.
char gHandlerKey;
char gDebugTracebackKey;

// A coroutine may be its own cause when scripts tamper with upvalues.
constexpr int kMostNestedCoroutines = 16;

void PushRegistered(lua_State* L, char& key) {
  lua_pushlightuserdata(L, &key);
  lua_rawget(L, LUA_REGISTRYINDEX);
}

// Replaces the message on top by the message and the stack of `thread` from `level` up.
void AppendStack(lua_State* L, lua_State* thread, int level) {
  PushRegistered(L, gDebugTracebackKey);
  lua_pushthread(thread);
  lua_xmove(thread, L, 1);
  lua_pushvalue(L, -3);
  lua_pushinteger(L, level);
  lua_call(L, 3, 1);
  lua_replace(L, -2);
}

// A function made by coroutine.wrap has its coroutine as its upvalue, and rethrows that one's error.
lua_State* FailedCoroutineOf(lua_State* thread, int level) {
  lua_Debug frame;
  if (lua_getstack(thread, level, &frame) == 0 || lua_checkstack(thread, 2) == 0) return nullptr;
  const StackGuard guard(thread);
  lua_getinfo(thread, "f", &frame);
  if (!lua_iscfunction(thread, -1) || lua_getupvalue(thread, -1, 1) == nullptr) return nullptr;
  lua_State* coroutine = lua_tothread(thread, -1);
  return coroutine != nullptr && lua_status(coroutine) > LUA_YIELD ? coroutine : nullptr;
}

// The innermost coroutine comes first.
void AppendStacks(lua_State* L, lua_State* thread, int level, int depth = 0) {
  lua_State* cause = depth < kMostNestedCoroutines ? FailedCoroutineOf(thread, level) : nullptr;
  if (cause != nullptr) AppendStacks(L, cause, 0, depth + 1);
  // On the running thread, debug.traceback counts itself as a level.
  AppendStack(L, thread, thread == L ? level + 1 : level);
}

int Traceback(lua_State* L) {
  lua_settop(L, 1);
  if (lua_isstring(L, 1) != 0) AppendStacks(L, L, 1);
  return 1;
}

int CallGuarded(lua_State* L) {
  try {
    return lua_tocfunction(L, lua_upvalueindex(1))(L);
  } catch (const std::exception& error) {
    RaiseException(L, lua_tostring(L, lua_upvalueindex(2)), error);
  }
}

}  // namespace

void Raise(lua_State* L, std::string_view text) {
  PushText(L, text);
  lua_error(L);
  std::terminate();  // Not reached, but lua_error is not declared so.
}

void RaiseException(lua_State* L, std::string_view name, const std::exception& error) {
  Raise(L, fmt::format("{} : exception \n{}", name, DescribeException(error)));
}

void PushGuarded(lua_State* L, std::string_view name, lua_CFunction function) {
  lua_pushcfunction(L, function);
  PushText(L, name);
  lua_pushcclosure(L, CallGuarded, 2);
}

void OpenTraceback(lua_State* L) {
  lua_pushlightuserdata(L, &gHandlerKey);
  lua_pushcfunction(L, Traceback);
  lua_rawset(L, LUA_REGISTRYINDEX);

  lua_pushlightuserdata(L, &gDebugTracebackKey);
  lua_getglobal(L, LUA_DBLIBNAME);
  lua_getfield(L, -1, "traceback");
  lua_remove(L, -2);
  lua_rawset(L, LUA_REGISTRYINDEX);
}

void PushTraceback(lua_State* L) { PushRegistered(L, gHandlerKey); }

std::string DescribeFailedThread(lua_State* L, lua_State* thread) {
  const StackGuard guard(L);
  PushText(L, ErrorText(thread));
  AppendStacks(L, thread, 0);
  return ErrorText(L);
}

std::string ErrorText(lua_State* L) { return std::string(ToText(L, -1).value_or("Unknown Lua Error")); }

void Call(lua_State* L, int args, int results) {
  const int handler = lua_gettop(L) - args;
  PushTraceback(L);
  lua_insert(L, handler);
  if (lua_pcall(L, args, results, handler) != 0) {
    const std::string text = ErrorText(L);
    lua_settop(L, handler - 1);
    throw LuaScriptException(text);
  }
  lua_remove(L, handler);
}

}  // namespace zambro::lua
