// The script module "uGUI", whose table also holds each frame's instance table under the frame's name, and
// the script class of frames.
#pragma once

#include <string>
#include <string_view>

#include "platform/lua/references.h"

namespace zambro {

class LuaToNGUI {
 public:
  static constexpr std::string_view libName = "uGUI";

  static void Register(lua_State* L);
  // Clears a dying frame's entry, unless a newer frame has taken its name.
  static void Unref(lua_State* L, std::string_view frameName, const LuaTable& instance);
  // Throws when the argument is no text.
  static std::string GetEventName(int index);

 private:
  static int GO_ScreenSnapshot(lua_State* L);
};

class LuaToFrame {
 public:
  static void Register(lua_State* L);
};

}  // namespace zambro
