// Runs a script as a coroutine of the game's script state, with one frame for each of its yields.
#pragma once

#include <functional>
#include <string>

#include "scripting/script_api.h"
#include "support/scenario/log_record.h"

namespace zambro::test {

// Sets a field of the table on top of the stack.
template <class T>
void SetField(lua_State* L, const char* key, const T& value) {
  Put(value);
  lua_setfield(L, -2, key);
}

// Make it before the game starts, so that it hears the whole log.
class Scenario {
 public:
  // Throws when the first scene never finishes loading, and when the script fails. `atFirstScene` runs once
  // the first scene has loaded, before anything of the script: the moment to add modules of one's own.
  void Run(const std::string& path, const std::function<void()>& atFirstScene = nullptr);

 private:
  LogRecord mLog;
};

// Each of these adds its calls to the open scope of `Drive`. drive.lua builds the others on them.
void RegisterDeviceCalls();
void RegisterBoardCalls();
void RegisterInterfaceCalls();
void RegisterNativeCalls();
void RegisterCensusCalls();
void RegisterLayoutCalls();

// Presents the frame just drawn to the graphics device, once a scenario has asked for it with
// `Drive.present`.
void PresentIfAsked();

// From now on `Drive.events` knows every post on the event bus.
void RecordEvents();
// From now on `Drive.native_calls` knows every call of the activity.
void RecordNativeCalls();

}  // namespace zambro::test
