// The script module "ScrollView", and the script classes of lists, pagers, their slots and drag items.
#pragma once

struct lua_State;

namespace zambro {

class LuaToScrollView {
 public:
  static void Register(lua_State* L);
};

class LuaToScrollObjects {
 public:
  static void Register(lua_State* L);
};

class LuaToScrollEndless {
 public:
  static void Register(lua_State* L);
};

class LuaToScrollSurface {
 public:
  static void Register(lua_State* L);
  // Lent to the classes of slots that are derived from it.
  static int ResetItem(lua_State* L);
  static int GetIsNearest(lua_State* L);
  static int Get_Is_gid(lua_State* L);
};

class LuaToDragDropItem {
 public:
  static void Register(lua_State* L);
};

}  // namespace zambro
