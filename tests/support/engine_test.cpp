/*
 * Runs the engine on a stepped clock for the life of a test.
 */
#include "support/engine_test.h"

#include <gmock/gmock.h>

#include "platform/base/math.h"
#include "platform/device/clock.h"
#include "platform/engine.h"

namespace zambro::test {

EngineTest::EngineTest() {
  clocks::UseSteppedSource();
  engine::Start();
}

EngineTest::~EngineTest() {
  // Shut down first, so that problems logged on the way out count too.
  engine::Shutdown();
  EXPECT_THAT(TakeEngineProblems(), ::testing::IsEmpty());
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) engine::RunFrame();
}

void EngineTest::RunSeconds(float seconds) {
  // Half a second at 60 frames a second is 30 frames.
  RunFrames(RoundToInt(seconds * clocks::kSteppedFramesPerSecond));
}

}  // namespace zambro::test
