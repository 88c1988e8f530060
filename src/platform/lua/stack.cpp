#include "platform/lua/stack.h"

#include <stdexcept>

#include <fmt/format.h>

namespace zambro::lua {
namespace {

bool IsInsideCall(lua_State* L) {
  lua_Debug frame;
  return lua_getstack(L, 0, &frame) != 0;
}

// An index that still names the slot after a push.
int Absolute(lua_State* L, int index) {
  return index < 0 && index > LUA_REGISTRYINDEX ? lua_gettop(L) + index + 1 : index;
}

void SetNumber(lua_State* L, const char* key, float value) {
  lua_pushnumber(L, value);
  lua_setfield(L, -2, key);
}

float GetNumber(lua_State* L, int table, const char* key, float fallback = 0.f) {
  lua_getfield(L, table, key);
  const float value = lua_isnil(L, -1) ? fallback : static_cast<float>(lua_tonumber(L, -1));
  lua_pop(L, 1);
  return value;
}

void RequireTable(lua_State* L, int index, std::string_view kind) {
  if (lua_istable(L, index)) return;
  throw std::invalid_argument(fmt::format("{} expected, got {}", kind, luaL_typename(L, index)));
}

}  // namespace

StackGuard::~StackGuard() {
  if (mState == nullptr) return;
  if (std::uncaught_exceptions() > mExceptionsBefore && IsInsideCall(mState)) return;
  lua_settop(mState, mTop);
}

void RawSetField(lua_State* L, int table, std::string_view key) {
  table = Absolute(L, table);
  PushText(L, key);
  lua_insert(L, -2);
  lua_rawset(L, table);
}

void RawGetField(lua_State* L, int table, std::string_view key) {
  table = Absolute(L, table);
  PushText(L, key);
  lua_rawget(L, table);
}

void PushVec2(lua_State* L, Vec2 value) {
  lua_createtable(L, 0, 2);
  SetNumber(L, "x", value.x);
  SetNumber(L, "y", value.y);
}

void PushVec3(lua_State* L, Vec3 value) {
  lua_createtable(L, 0, 3);
  SetNumber(L, "x", value.x);
  SetNumber(L, "y", value.y);
  SetNumber(L, "z", value.z);
}

void PushColor(lua_State* L, Color value) {
  lua_createtable(L, 0, 4);
  SetNumber(L, "r", value.r);
  SetNumber(L, "g", value.g);
  SetNumber(L, "b", value.b);
  SetNumber(L, "a", value.a);
}

Vec3 ToVec3(lua_State* L, int index) {
  RequireTable(L, index, "vector");
  return {GetNumber(L, index, "x"), GetNumber(L, index, "y"), GetNumber(L, index, "z")};
}

Color ToColor(lua_State* L, int index) {
  RequireTable(L, index, "colour");
  return {GetNumber(L, index, "r"), GetNumber(L, index, "g"), GetNumber(L, index, "b"),
          GetNumber(L, index, "a", 1.f)};
}

std::string PrintedLine(lua_State* L) {
  std::string line;
  for (int i = 1, count = lua_gettop(L); i <= count; ++i) {
    lua_getglobal(L, "tostring");
    lua_pushvalue(L, i);
    lua_call(L, 1, 1);
    if (i > 1) line += '\t';
    line += ToText(L, -1).value_or("");
    lua_pop(L, 1);
  }
  return line;
}

}  // namespace zambro::lua
