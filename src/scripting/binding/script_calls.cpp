/*
 * Runs script functions in protected mode, so that an error becomes a log line and nils.
 */
#include "scripting/binding/script_calls.h"

#include "core/logging/log.h"

namespace zambro {
inline namespace LuaRgsHelper {

int PCallCreate(lua_State* L, const LuaFunction& fn) {
  const int top = lua_gettop(L);
  lua::PushTraceback(L);
  fn.Push(L);
  return top;
}

void PCall(lua_State* L, int top, int args, int ret) {
  // The traceback function is at top + 1, where PCallCreate put it: with a height of 3 it is at 4
  // and `fn` at 5.
  if (lua_pcall(L, args, ret, top + 1) == 0) return;
  const std::string message = lua::ErrorText(L);
  lua_settop(L, top);
  FWDebugUtil::LogError("[PCall error]{0}", message);
  for (int i = 0; i < ret; ++i) lua_pushnil(L);
}

void PCall(lua_State* L, int top, int args) {
  PCall(L, top, args, 0);
  lua_settop(L, top);
}

}  // namespace LuaRgsHelper
}  // namespace zambro
