// A headless engine that steps 1/60 s a frame. A problem that it logs and the test does not take fails the
// test.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/engine_log_capture.h"

namespace zambro::test {

class EngineTest : public ::testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  static void RunFrames(int count = 1);
  static void RunSeconds(float seconds);

  std::vector<std::string> TakeEngineProblems() { return mEngineLog.TakeProblems(); }

 private:
  EngineLogCapture mEngineLog;
};

}  // namespace zambro::test
