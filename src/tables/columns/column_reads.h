// What the script functions of the column stores have in common.
#pragma once

#include <cstdint>

#include "platform/lua/stack.h"
#include "tables/columns/column_format.h"

namespace zambro::columns {

// Reads a row from the column on top of the stack, whose columns table lies just below it. Returns how many
// values it pushed: 1, or 0 when what is on top is no column.
int MBColumn_Push(lua_State* L, int32_t row);

// Raises a script error for a userdata of another kind.
MBColumn& CheckColumn(lua_State* L, int slot);

// The argument's integer part; 0 for what is no number.
int32_t ToPosition(lua_State* L, int slot);

// The functions of a metatable.
struct Metamethods {
  lua_CFunction index;
  lua_CFunction length;
  lua_CFunction toString;
  lua_CFunction next;
  lua_CFunction pairs;  // Its second upvalue is `next`.
};

extern const Metamethods kIdColumnMethods;
extern const Metamethods kArrayMethods;
extern const Metamethods kArrayMultiMethods;

// The results of `pairs`: the iterator, argument 1, and the key before the first.
int PushIteration(lua_State* L, int32_t start);

}  // namespace zambro::columns
