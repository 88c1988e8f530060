// The whole game on the test content, for what a scenario cannot see from a script.
#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/text/strings.h"
#include "support/engine_log_capture.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace zambro::test {

// A warning or error that the test does not take fails it.
class GameTest : public ::testing::Test {
 protected:
  GameTest();
  ~GameTest() override;

  // Before the start: stands in for a script file of the content, such as "lua/src/appload.bytes".
  void ReplaceScript(const std::string& file, std::string source) { mScripts[file] = std::move(source); }

  static void Start();
  // Starts, and runs until the first scene has loaded.
  static void Boot();
  static void RunFrames(int count = 1);
  // Fails when the condition does not hold within a minute of game time.
  static void RunUntil(const std::function<bool()>& condition);
  static void RunScript(const std::string& source);

  LogCapture mLog;
  EngineLogCapture mEngineLog;
  TempDataDir mDataDir;

 private:
  StringMap<std::string> mScripts;
};

}  // namespace zambro::test
