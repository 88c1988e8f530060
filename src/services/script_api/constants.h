// The script table of facts about the application and the device, and of the game's switches.
#pragma once

#include <string_view>

struct lua_State;

namespace zambro {

class LuaToVenrik {
 public:
  static constexpr std::string_view libVenrik = "Venrik.CONST";
  // The build's flavour.
  static constexpr std::string_view GameUseful = "Pro";

  // Whether this build is for recording games.
  static constexpr bool GetIsRecording() { return GameUseful == "Recording"; }

  static void Register(lua_State* L);
};

}  // namespace zambro
