#include "scripting/binding/script_table.h"

#include <cmath>
#include <stdexcept>

namespace zambro {

LuaRgsTableX::LuaRgsTableX() {
  lua_State* L = CurrentState();
  if (L == nullptr) return;
  lua_newtable(L);
  Adopt(L, luaL_ref(L, LUA_REGISTRYINDEX));
}

LuaRgsTableX::GuardL LuaRgsTableX::MakeGuard() const {
  if (!*this) throw std::runtime_error("[LuaRgsTableX] null data");
  lua_State* L = CurrentState();
  Push();
  if (!IsTable(-1)) {
    lua_pop(L, 1);
    throw std::runtime_error("[LuaRgsTableX] bad table type");
  }
  return {L, lua_gettop(L) - 1};
}

int LuaRgsTableX::Count() const {
  const GuardL guard = MakeGuard();
  lua_State* L = CurrentState();
  int count = 0;
  for (lua_pushnil(L); lua_next(L, -2) != 0; lua_pop(L, 1)) ++count;
  return count;
}

// Lua itself would raise these as script errors, where there may be no protected call to catch them.
void LuaRgsTableX::SetPushedPair() {
  if (IsNil(-2) || (IsNumber(-2) && std::isnan(Get<double>(-2)))) {
    throw std::invalid_argument("a table key cannot be nil or NaN");
  }
  lua_rawset(CurrentState(), -3);
}

}  // namespace zambro
