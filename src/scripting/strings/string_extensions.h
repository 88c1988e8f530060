// The functions that the host adds to Lua's string table.
#pragma once

struct lua_State;

namespace zambro {

class LuaToCString {
 public:
  static void Register(lua_State* L);

 private:
  // packed_records.cpp
  static int pack(lua_State* L);
  static int unpack(lua_State* L);
  // merge.cpp
  static int merge(lua_State* L);
};

}  // namespace zambro
