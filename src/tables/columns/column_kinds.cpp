#include "tables/columns/column_kinds.h"

#include "platform/lua/stack.h"

namespace zambro::columns {

void Metatable::Remember(lua_State* L) {
  mTable = LuaTable(L, -1);
  mIdentity = lua_topointer(L, -1);
}

void Metatable::Attach(lua_State* L) const {
  mTable.Push(L);
  lua_setmetatable(L, -2);
}

bool Metatable::IsAt(lua_State* L, int slot) const { return lua_topointer(L, slot) == mIdentity; }

MBArray& PushArray(lua_State* L, DataType type, int32_t count) {
  MBArray& array = MBArray::New(L, type, count);
  Kinds::Array.Attach(L);
  return array;
}

void PushEmptyValue(lua_State* L, DataType type) {
  if (IsNumber(type)) return lua_pushinteger(L, 0);
  switch (type) {
    case DataType::String: return lua::PushText(L, "");
    case DataType::ArrayInt: return Kinds::EmptyMBArrayInt.Push(L);
    case DataType::ArrayFloat: return Kinds::EmptyMBArrayFloat.Push(L);
    case DataType::ArrayString: return Kinds::EmptyMBArrayString.Push(L);
    default: return lua_pushnil(L);
  }
}

}  // namespace zambro::columns
