// The script classes of the widgets. The functions declared here are members of scene objects too.
#pragma once

struct lua_State;

namespace zambro {

// A finder takes an object and, optionally, a child's index or path. It gives that object's widget, or nil.

class LuaToFontString {
 public:
  static void Register(lua_State* L);
  static int GetFontString(lua_State* L);
};

class LuaToTexture {
 public:
  static void Register(lua_State* L);
  static int GetTexture(lua_State* L);
};

class LuaToSlider {
 public:
  static void Register(lua_State* L);
  static int GetSlider(lua_State* L);
};

class LuaToCheckButton {
 public:
  static void Register(lua_State* L);
};

class LuaToInputField {
 public:
  static void Register(lua_State* L);
};

class LuaToNGUILazyTexture {
 public:
  static void Register(lua_State* L);
  static int SetNGUIDocking(lua_State* L);
  static int SetNGUIGrayscale(lua_State* L);
  static int GO_SetNGUIDrawAlpha(lua_State* L);
  static int GO_SetNGUISortingLayer(lua_State* L);
};

class LuaToHttpTexture {
 public:
  static void Register(lua_State* L);
};

// Whether an object can be touched.
class LuaToInteractable {
 public:
  static int Enable(lua_State* L);
  static int Disable(lua_State* L);
};

}  // namespace zambro
