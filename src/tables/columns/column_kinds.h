// What every column store of the main script state shares: three metatables and three empty arrays.
#pragma once

#include "platform/lua/references.h"
#include "tables/columns/column_format.h"

namespace zambro::columns {

class Metatable {
 public:
  // Becomes the table on top of the stack.
  void Remember(lua_State* L);
  // To the value on top of the stack.
  void Attach(lua_State* L) const;
  bool IsAt(lua_State* L, int slot) const;

 private:
  LuaTable mTable;
  const void* mIdentity = nullptr;
};

// LuaToMB::Register fills these.
struct Kinds {
  static inline Metatable IdColumn;
  static inline Metatable Array;
  static inline Metatable ArrayMulti;

  static inline LuaBase EmptyMBArrayInt;
  static inline LuaBase EmptyMBArrayFloat;
  static inline LuaBase EmptyMBArrayString;
};

// Pushes an array of numbers, all 0.
MBArray& PushArray(lua_State* L, DataType type, int32_t count);

// Pushes what an empty cell of that type reads as.
void PushEmptyValue(lua_State* L, DataType type);

}  // namespace zambro::columns
