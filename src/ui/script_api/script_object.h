// The script members that several classes share: event handlers, names, visibility and widget sizes.
#pragma once

#include "platform/base/enum_names.h"

// A forward declaration is enough for the pointers below and spares includers the Lua headers.
struct lua_State;

namespace zambro {

// Scripts name a handler by these identifiers, so renaming one changes what scripts must pass.
enum class NGUIScriptHandler {
  OnClick,
  OnPointerDown,
  OnPointerUp,
  OnSelect,
  OnUpdateSelect,
  OnPointerEnter,
  OnPointerExit,
  OnDragStart,
  OnDrag,
  OnDragStop,
  OnDragDropStart,
  OnDragDropRelease,
  OnTooltip,
};
// Repeats the enumerators for conversion to and from text; a new handler has to be added in both
// lists.
ZAMBRO_ENUM_NAMES(NGUIScriptHandler, OnClick, OnPointerDown, OnPointerUp, OnSelect, OnUpdateSelect,
                  OnPointerEnter, OnPointerExit, OnDragStart, OnDrag, OnDragStop, OnDragDropStart,
                  OnDragDropRelease, OnTooltip)

class LuaToScriptObject {
 public:
  // Like the others here, it takes its arguments from the Lua stack and returns the number of
  // results.
  static int SetScript(lua_State* L);
  static int RemoveScript(lua_State* L);
  static int GetScript(lua_State* L);

  static int GetName(lua_State* L);
  static int SetVisible(lua_State* L);
  static int MarkParentAsChanged(lua_State* L);

  static int SetDrawAlpha(lua_State* L);
  static int SetNGUIDrawDepth(lua_State* L);
  static int SetBaseOnWidth(lua_State* L);
  static int SetBaseOnHeight(lua_State* L);
};

}  // namespace zambro
