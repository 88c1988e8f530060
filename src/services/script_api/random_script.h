// The portable generator as script functions. No module publishes them.
#pragma once

struct lua_State;

namespace zambro {

class LuaToRandomFunc {
 public:
  static int srand(lua_State* L);
  static int rand_float_range(lua_State* L);
  static int rand_float0(lua_State* L);
  static int rand_int(lua_State* L);
  static int rand_float(lua_State* L);
};

}  // namespace zambro
