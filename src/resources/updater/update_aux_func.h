// `m6aux`, the update script's one way to the host: files, downloads, patches, versions, routes, texts and
// the screen. Its functions log a line and give a neutral result rather than raise an error.
#pragma once

namespace zambro {

class LuaState;

class UpdateAuxFunc {
 public:
  // Sets the globals "m6aux" and "print" of the updater's state, and lets it require "cjson".
  static void Register(LuaState& state);
};

}  // namespace zambro
