/*
 * Lets Lua scripts use bound classes through three shared metamethods. Reading and writing look a
 * member up along the chain of metatables; a table found there is a pair of accessors, with the
 * getter at 1 and the setter at 2, and anything else is a plain value. OpenClassDispatch has to
 * run on a Lua state before SetClassDispatch, which copies the functions from the registry.
 */
#include "platform/lua/class_dispatch.h"

#include <fmt/format.h>

#include "platform/lua/errors.h"

namespace zambro::lua {
namespace {

constexpr int kGetter = 1;
constexpr int kSetter = 2;

// Scripts can reach the metatables, and so chain them in a circle.
constexpr int kLongestChain = 100;

[[noreturn]] void RaiseAboutKey(lua_State* L, std::string_view problem) {
  Raise(L, fmt::format("{} {}", problem, ToText(L, 2).value_or(luaL_typename(L, 2))));
}

// Pushes the member of argument 1 that argument 2 names, and returns its Lua type.
int PushMember(lua_State* L) {
  bool hasTable = lua_getmetatable(L, 1) != 0;
  for (int depth = 0; hasTable && depth < kLongestChain; ++depth) {
    lua_pushvalue(L, 2);
    // A raw read, because an ordinary one would run __index again.
    lua_rawget(L, -2);
    if (const int type = lua_type(L, -1); type != LUA_TNIL) return type;
    hasTable = lua_getmetatable(L, -2) != 0;
    if (hasTable) {
      // The next metatable takes the place of the current one and the nil is popped, so the stack
      // does not grow with the chain's length.
      lua_replace(L, -3);
      lua_pop(L, 1);
    }
  }
  RaiseAboutKey(L, "Unknown member name");
}

bool PushAccessor(lua_State* L, int which) {
  lua_rawgeti(L, -1, which);
  return lua_isfunction(L, -1);
}

int Index(lua_State* L) {
  // Methods and constants are returned as they are. Since each table counts as accessors, a member
  // cannot simply hold a table.
  if (PushMember(L) != LUA_TTABLE) return 1;
  if (!PushAccessor(L, kGetter)) RaiseAboutKey(L, "Cannot read member");
  lua_pushvalue(L, 1);
  lua_call(L, 1, 1);
  return 1;
}

int NewIndex(lua_State* L) {
  if (PushMember(L) != LUA_TTABLE || !PushAccessor(L, kSetter)) RaiseAboutKey(L, "Cannot write member");
  lua_pushvalue(L, 1);
  // A setter gets the object, a nil and the value, so it must look for the value in its third
  // argument.
  lua_pushnil(L);
  lua_pushvalue(L, 3);
  lua_call(L, 3, 0);
  return 0;
}

// Calling a class table calls the class's own `New`.
int TableCall(lua_State* L) {
  if (!lua_istable(L, 1) || luaL_getmetafield(L, 1, "New") == 0) Raise(L, "Unknown member name New");
  // Putting `New` in the class table's slot leaves the arguments in place behind it, so a call
  // with 1 and 2 becomes New(1, 2).
  lua_replace(L, 1);
  lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
  // Only the results are left on the stack, so its height is their number.
  return lua_gettop(L);
}

struct Metamethod {
  const char* event;
  const char* registryName;
  lua_CFunction function;
};

constexpr Metamethod kMetamethods[] = {
    {"__index", "ToLua_Index", Index},
    {"__newindex", "ToLua_NewIndex", NewIndex},
    {"__call", "ToLua_TableCall", TableCall},
};

}  // namespace

void OpenClassDispatch(lua_State* L) {
  for (const Metamethod& method : kMetamethods) {
    lua_pushcfunction(L, method.function);
    lua_setfield(L, LUA_REGISTRYINDEX, method.registryName);
  }
}

// Expects the class's metatable on top of the stack.
void SetClassDispatch(lua_State* L) {
  for (const Metamethod& method : kMetamethods) {
    lua_getfield(L, LUA_REGISTRYINDEX, method.registryName);
    RawSetField(L, -2, method.event);
  }
}

}  // namespace zambro::lua
