// Script modules and protected calls.

#include "core/logging/log.h"
#include "scripting/constants/constant_header.h"
#include "scripting/script_api.h"
#include "services/script_api/game_functions.h"

namespace zambro {
namespace {

// The script gets a boolean for whether the module was found, not the module itself.
int TOLUA_LoadModule(lua_State*) { return Put(LuaToAddonMgr::GetModule(Get<std::string>(1)) != nullptr); }

// An unknown name gives false. An addon whose m_Ref_Module is negative goes through
// TOLUA_LoadModule, which reads the same argument 1 and supplies the result. Otherwise the addon's
// script is run again and the answer is true, whatever that run did.
int TOLUA_AddonLoadRetry(lua_State* L) {
  const auto found = LuaToAddonMgr::mAddons.find(Get<std::string>(1));
  if (found == LuaToAddonMgr::mAddons.end()) return Put(false);
  const LuaToAddonMgr::AddonPtr addon = found->second;
  if (addon->m_Ref_Module < 0) return TOLUA_LoadModule(L);
  LuaToAddonMgr::LoadModuleScript(*addon);
  return Put(true);
}

int TOLUA_AddonLoadCallback(lua_State*) {
  // There is one callback slot, so a second registration replaces the first.
  LuaToAddonMgr::AddonLoadedCallback = MakeDelegateV<std::string>(Get<LuaFunction>(1));
  return 0;
}

int TOLUA_PCallLuaFile(lua_State* L) {
  constexpr int kEnvironment = 3;
  const auto file = Get<std::string>(1);
  // Tested before the traceback handler is pushed: with two arguments the handler itself lands in
  // slot 3.
  const bool hasEnvironment = IsTable(kEnvironment);
  lua::PushTraceback(L);
  const int handler = lua_gettop(L);
  if (!LuaToAddonMgr::LoadRawFile(file, ".bytes")) return 0;
  if (hasEnvironment) {
    lua_pushvalue(L, kEnvironment);
    lua_setfenv(L, -2);
  }
  // The chunk's results lie directly above the handler, so the difference in height is their
  // number: with the handler in slot 4 and a top of 6, two values are returned. A failed load or
  // call returns no values at all.
  if (lua_pcall(L, 0, LUA_MULTRET, handler) == 0) return lua_gettop(L) - handler;
  FWDebugUtil::LogError("[CallLuaFile] failed call file {0}, err {1}", file, lua::ErrorText(L));
  return 0;
}

int TOLUA_PCall(lua_State* L) {
  // Without arguments a nil stands in for the function, so lua_pcall reports an ordinary error
  // instead of being given an argument count of -1.
  if (ArgCount() == 0) PutNil();
  lua::PushTraceback(L);
  lua_insert(L, 1);
  // The handler now sits in slot 1 and the function in slot 2, which is why 2 is subtracted: f, a,
  // b make a top of 4 and two arguments.
  const bool succeeded = lua_pcall(L, lua_gettop(L) - 2, LUA_MULTRET, 1) == 0;
  if (!succeeded) FWDebugUtil::LogError("[PCall] failed : {0}", lua_tostring(L, -1));
  // LUA_MULTRET can leave the stack full, and the status still needs a slot.
  luaL_checkstack(L, 1, "too many results");
  Put(succeeded);
  // The status takes over the handler's slot, so the script receives it first: true and the
  // results, or false and the error.
  lua_replace(L, 1);
  return lua_gettop(L);
}

// Unlike a script's own test, this takes 0 and the handle of a destroyed object as false.
int TOLUA_Check(lua_State* L) {
  // Nil and a missing argument reach the default case and give false, while an empty string or
  // table gives true.
  switch (lua_type(L, 1)) {
    case LUA_TLIGHTUSERDATA: return Put(lua_touserdata(L, 1) != nullptr);
    case LUA_TNUMBER: return Put(lua_tonumber(L, 1) != 0);
    case LUA_TUSERDATA: return Put(!LuaToAddonMgr::Weak::GetObject(1).IsNull());
    default: return Put(lua_toboolean(L, 1) != 0);
  }
}

}  // namespace

void LuaToGameFunc::RegisterModuleFunctions() {
  FunctionX("LoadModule", TOLUA_LoadModule);
  FunctionX("AddonLoadRetry", TOLUA_AddonLoadRetry);
  FunctionX("AddonLoadCallback", TOLUA_AddonLoadCallback);
  FunctionX("PCallLuaFile", TOLUA_PCallLuaFile);
  FunctionX("PCall", TOLUA_PCall);
  FunctionX("Check", TOLUA_Check);
  FunctionX("LoadXCode", LuaToXCode::LoadXCode);
}

}  // namespace zambro
