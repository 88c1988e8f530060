// The main script module. Its functions lie in one file for each topic, and each file adds its own names, in
// the order in which LuaToGameFunc::Register calls them. In services/script_api/: modules_script.cpp
// (modules, protected calls), files_script.cpp (the scripts' files), locale_script.cpp (language, localised
// texts), device_script.cpp (the device, the social network, purchases), scenes_script.cpp (scenes, the
// fade, the boot), timers_script.cpp (clocks, timers, the script heap), assets_script.cpp (LuaToLoadAsset)
// and logging_script.cpp (LuaToLogger). Elsewhere in services/: analytics/analytics_script.cpp,
// gm_link/gm_link_script.cpp, ads/ads_script.cpp, http/http_script.cpp and audio/audio_script.cpp
// (LuaToPlaySound).
#pragma once

#include <string_view>

struct lua_State;

namespace zambro {

class LuaToGameFunc {
 public:
  static constexpr std::string_view libName = "Venrik";

  static void Register(lua_State* L);

  // Scripts are not given this one: the game time in whole milliseconds.
  static int TOLUA_GetFrameTime(lua_State* L);

 private:
  // These add to the open scope.
  static void RegisterModuleFunctions();
  static void RegisterFileFunctions();
  static void RegisterLocaleFunctions();
  static void RegisterDeviceFunctions();
  static void RegisterSceneFunctions();
  static void RegisterTimerFunctions();
};

// Each of these adds its functions to the main module's open scope.

class LuaToLoadAsset {
 public:
  static void RegisterFunctions();

  // Scripts are not given these two.
  static int TOLUA_GetRequestCount(lua_State* L);
  static int TOLUA_GetLoadCount(lua_State* L);
};

class LuaToPlaySound {
 public:
  static void RegisterFunctions();
};

class LuaToLogger {
 public:
  static void RegisterFunctions();
};

}  // namespace zambro
