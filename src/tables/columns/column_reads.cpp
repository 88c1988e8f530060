#include "tables/columns/column_reads.h"

#include <optional>

#include "platform/base/math.h"
#include "platform/lua/errors.h"
#include "tables/columns/column_kinds.h"

namespace zambro::columns {
namespace {

// A script adds a field to a table by storing a number under its name, and a function under that number.
// From the first of these the function is a method; from the second it computes the value from the row.
constexpr int32_t kFirstMethod = 10001;
constexpr int32_t kFirstComputedField = 11001;

void PushStoredValue(lua_State* L, int32_t row) {
  MBColumn& column = CheckColumn(L, -1);
  const std::optional<size_t> position = column.PositionOf(row);
  if (!position) {
    PushEmptyValue(L, column.value);
  } else if (column.value < DataType::String) {
    column.Values().Push(L, *position);
  } else {
    lua_getfenv(L, -1);
    lua_rawgeti(L, -1, static_cast<int>(*position) + 1);
  }
}

int PushComputedValue(lua_State* L) {
  const int32_t entry = ToPosition(L, -1);
  if (entry < kFirstMethod || lua_gettop(L) < 2 || !lua_istable(L, -2)) return 0;
  lua_rawgeti(L, -2, entry);
  if (!lua_isfunction(L, -1)) return 0;
  if (entry >= kFirstComputedField) {
    lua_pushvalue(L, 1);
    lua_call(L, 1, 1);
  }
  return 1;
}

}  // namespace

int MBColumn_Push(lua_State* L, int32_t row) {
  switch (lua_type(L, -1)) {
    case LUA_TTABLE:
      lua_pushnumber(L, static_cast<lua_Number>(row) + 1);
      lua_rawget(L, -2);
      return 1;
    case LUA_TUSERDATA: PushStoredValue(L, row); return 1;
    case LUA_TNUMBER: return PushComputedValue(L);
    default: return 0;
  }
}

MBColumn& CheckColumn(lua_State* L, int slot) {
  MBColumn* column = MBColumn::From(L, slot);
  if (column == nullptr)
    lua::Raise(L, lua_isuserdata(L, slot) ? "bad MBColumn size" : "bad MBColumn pointer");
  return *column;
}

int32_t ToPosition(lua_State* L, int slot) { return ToInt(lua_tonumber(L, slot)); }

int PushIteration(lua_State* L, int32_t start) {
  lua_settop(L, 1);
  lua_pushvalue(L, lua_upvalueindex(2));
  lua_pushvalue(L, 1);
  lua_pushinteger(L, start);
  return 3;
}

}  // namespace zambro::columns
