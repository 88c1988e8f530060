#include "platform/lua/script_manager.h"

#include <utility>

#include <fmt/format.h>

#include "platform/base/log.h"

namespace zambro {
namespace {

constexpr const char* kManagerKey = "LuaScriptMgr";

int Print(lua_State* L) {
  engine_log::Info(lua::PrintedLine(L));
  return 0;
}

}  // namespace

LuaScriptMgr::LuaScriptMgr(Loader loader) : mLoader(std::move(loader)) {
  lua_State* L = mState.Get();
  const lua::StackGuard guard(L);
  mState.OpenJson();
  mState.OpenSocket();
  lua_pushlightuserdata(L, this);
  lua_setfield(L, LUA_REGISTRYINDEX, kManagerKey);

  lua::PushGuarded(L, "print", Print);
  lua_setglobal(L, "print");
  lua::PushGuarded(L, "dofile", DoFile);
  lua_setglobal(L, "dofile");
  lua_getglobal(L, LUA_LOADLIBNAME);
  lua_getfield(L, -1, "loaders");
  lua::PushGuarded(L, "loader", FindModule);
  lua_rawseti(L, -2, 2);
}

void LuaScriptMgr::Start() {
  lua_State* L = mState.Get();
  for (const char* script : {"System.Global", "System.Main"}) {
    RequireFile(L, script);
    lua::Call(L, 0, 0);
  }
  lua::RawGetField(L, LUA_GLOBALSINDEX, "Main");
  lua::Call(L, 0, 0);
}

LuaScriptMgr& LuaScriptMgr::Of(lua_State* L) {
  const lua::StackGuard guard(L);
  lua_getfield(L, LUA_REGISTRYINDEX, kManagerKey);
  return *static_cast<LuaScriptMgr*>(lua_touserdata(L, -1));
}

// `require` takes a string as the reason why a loader has found nothing.
int LuaScriptMgr::FindModule(lua_State* L) {
  const char* name = luaL_checkstring(L, 1);
  if (!Of(L).LoadFile(L, name)) lua_pushfstring(L, "\n\tno script '%s' in the packages", name);
  return 1;
}

int LuaScriptMgr::DoFile(lua_State* L) {
  lua_settop(L, 1);
  Of(L).RequireFile(L, luaL_checkstring(L, 1));
  lua_call(L, 0, LUA_MULTRET);
  return lua_gettop(L) - 1;
}

bool LuaScriptMgr::LoadFile(lua_State* L, std::string_view name) const {
  const std::optional<std::string> source = mLoader(name);
  if (!source) return false;
  if (lua::LoadChunk(L, *source, fmt::format("@{}", name))) return true;
  const lua::StackGuard dropMessage(L, lua_gettop(L) - 1);
  throw LuaScriptException(lua::ErrorText(L));
}

void LuaScriptMgr::RequireFile(lua_State* L, std::string_view name) const {
  if (!LoadFile(L, name)) throw LuaScriptException(fmt::format("no script '{}' in the packages", name));
}

}  // namespace zambro
