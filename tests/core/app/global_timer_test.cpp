/*
 * Checks what cuts a timer pass short, once with posted C++ actions and once with timers created
 * by a script, on a booted game.
 */
#include "core/app/global_timer.h"

#include <stdexcept>

#include <gmock/gmock.h>

#include "scripting/script_api.h"
#include "support/game_test.h"

namespace zambro {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class FrameTimer : public test::GameTest {
 protected:
  FrameTimer() { Boot(); }
};

TEST_F(FrameTimer, AFailingActionLeavesTheRestForTheNextFrame) {
  bool hasRun = false;
  GlobalTimer::Post([] { throw std::runtime_error("no luck"); });
  GlobalTimer::Post([&hasRun] { hasRun = true; });
  RunFrames();
  // The exception ends the pass of this frame, but the action behind it stays queued.
  EXPECT_THAT(mEngineLog.TakeProblems(), ElementsAre(HasSubstr("no luck")));
  EXPECT_FALSE(hasRun);
  RunFrames();
  EXPECT_TRUE(hasRun);
}

TEST_F(FrameTimer, AnUnloadFromInsideATimerEndsEveryPassForGood) {
  {
    // The block closes the registration scope before the script uses Test.Unload.
    const auto scope = RgsM("Test");
    FunctionX("Unload", [](lua_State*) {
      GlobalTimer::Unload();
      return 0;
    });
  }
  // The older timers, one in each pass, raise an error if they ever run, so the newest must get
  // its turn before them.
  RunScript(R"(
    for pass = 0, 1 do Venrik._Internal_CreateTimer(function() error("ran") end, "older", pass) end
    Venrik._Internal_CreateTimer(Test.Unload, "newest", 0))");
  const int32_t before = GlobalTimer::instance->tickUpdate;
  RunFrames(3);
  // Of the three frames only the one with the unload still counts as a tick.
  EXPECT_EQ(GlobalTimer::instance->tickUpdate, before + 1);
}

}  // namespace
}  // namespace zambro
