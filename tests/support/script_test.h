// The real script host on a headless engine, with every host module. The test fails when it leaves anything
// on the Lua stack, or an error in the game's log that it has not taken.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "scripting/script_api.h"
#include "support/engine_test.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace zambro::test {

class ScriptTest : public EngineTest {
 protected:
  ScriptTest();
  ~ScriptTest() override;

  // Declares a module of one file. It loads on first use.
  void AddModule(const std::string& name, std::string source);
  // Closes the state and starts another, from `mFiles` as they are now.
  static void RestartScripts();

  // A script error is thrown, and so fails the test with its traceback.
  static void Run(std::string_view code);
  // The message with which the code fails, without a traceback; empty when it succeeds.
  static std::string ErrorOf(std::string_view code);

  // The value of an expression: Eval<int>("1 + 2").
  template <class T = std::string>
  static auto Eval(std::string_view expression) {
    const auto guard = LuaToAddonMgr::MakeGuard();
    PushResult(expression);
    return Get<T>(-1);
  }

  template <class T>
  static void SetGlobal(const char* name, const T& value) {
    Put(value);
    lua_setglobal(CurrentState(), name);
  }

  // Script files by path and extension ("lua/src/shop.bytes"). Any other comes from the package store.
  std::map<std::string, std::string> mFiles;
  LogCapture mLog;
  TempDataDir mDataDir;

 private:
  static void PushResult(std::string_view expression);
};

}  // namespace zambro::test
