// The owner of the main script state: its modules, its way of reading files, and its start scripts.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/lua/lua_state.h"

namespace zambro {

class LuaScriptMgr {
 public:
  // Gives the source of a script by its dotted name.
  using Loader = std::function<std::optional<std::string>(std::string_view name)>;

  // `require` and `dofile` read through `loader`, and `print` writes to the engine's log.
  explicit LuaScriptMgr(Loader loader);

  LuaState& State() { return mState; }

  // Runs "System.Global" and "System.Main", then calls `Main`. Throws when any of that fails.
  void Start();

 private:
  static LuaScriptMgr& Of(lua_State* L);
  static int FindModule(lua_State* L);
  static int DoFile(lua_State* L);

  // Each pushes the chunk, and throws when the script does not compile. They differ on a missing one.
  bool LoadFile(lua_State* L, std::string_view name) const;
  void RequireFile(lua_State* L, std::string_view name) const;

  Loader mLoader;
  LuaState mState;
};

}  // namespace zambro
