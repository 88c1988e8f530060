/*
 * Starts the whole app with some of its Lua scripts replaced and checks when and how the boot
 * ends. BootWith waits for the started flag, which is set even after a failing ticker. Where the
 * boot never gets that far, the tests call Start themselves and look at BootFailure instead.
 */
#include <gmock/gmock.h>

#include "core/app/game_app.h"
#include "core/app/game_app_load.h"
#include "core/app/game_global.h"
#include "platform/device/clock.h"
#include "platform/device/folders.h"
#include "support/game_test.h"

namespace zambro {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Boot : public test::GameTest {
 protected:
  // Boots with that body for appload's Load, and returns how many frames it took.
  int BootWith(const std::string& body) {
    // The script has to be replaced before Start, as the boot runs its Load.
    ReplaceScript("lua/src/appload.bytes", "function Load() " + body + " end");
    Start();
    RunUntil([] { return GameGlobal::IsAppStarted; });
    return clocks::FrameCount();
  }
};

TEST_F(Boot, WithoutATickerItEndsFourFramesAfterItsStart) { EXPECT_EQ(BootWith(""), 5); }

TEST_F(Boot, ATickerThatReturnsNothingIsDone) {
  EXPECT_EQ(BootWith("Venrik.AppLoad_SetTicker(function() end)"), 5);
  EXPECT_FALSE(GameApp::BootFailure());
}

TEST_F(Boot, TheTickerRunsUntilItsLastResultIsTrue) {
  // The first result is true from the beginning and does not end anything. The second becomes true
  // in the 11th call, ten frames later than a ticker that is done in its first, so 5 becomes 15.
  EXPECT_EQ(BootWith("local n = 0 Venrik.AppLoad_SetTicker(function() n = n + 1 return true, n > 10 end)"),
            15);
}

TEST_F(Boot, PostedAssetsCanBeWaitedForOnlyWhileItRuns) {
  // Posting nothing gives 0 and posting two names gives 2. Waiting for 0 is met at once, while 2
  // is still open in the same call and is then polled by the ticker.
  BootWith(R"(
    assert(Venrik.AppLoad_PostRequest({}) == 0)
    assert(Venrik.AppLoad_PostRequest({"fixtures/preload/1", "fixtures/preload/2"}) == 2)
    assert(Venrik.AppLoad_WaitRequest(0) and not Venrik.AppLoad_WaitRequest(2))
    Venrik.AppLoad_SetTicker(function() return Venrik.AppLoad_WaitRequest(2) end))");
  // Once the boot is over, a post gives 0 and a wait is met at once, even for the 9 that was never
  // posted, so a late script cannot wait forever.
  RunScript(
      R"(assert(Venrik.AppLoad_PostRequest({"fixtures/preload/3"}) == 0 and Venrik.AppLoad_WaitRequest(9)))");
}

TEST_F(Boot, AFailingTickerEndsItAndIsReported) {
  BootWith("Venrik.AppLoad_SetTicker(function() error('no luck') end)");
  EXPECT_THAT(mLog.TakeProblems(), ElementsAre(HasSubstr("[GameAppLoad] error")));
  // BootWith has returned, so the app counts as started although the failure is on record.
  EXPECT_TRUE(GameApp::BootFailure());
}

TEST_F(Boot, AFailingStartScriptEndsItUnstarted) {
  ReplaceScript("lua/lbind/System/Main.bytes", "error('no luck')");
  Start();
  // The started flag stays false here, so waiting for it would not end.
  RunUntil([] { return GameApp::BootFailure().has_value(); });
  EXPECT_FALSE(GameGlobal::IsAppStarted);
  EXPECT_THAT(mLog.TakeProblems(), ElementsAre(HasSubstr("BoostCoroutine GameAppLoad Error")));
}

TEST_F(Boot, WithoutContentItDoesNotStart) {
  folders::SetContent(mDataDir / "nothing");
  Start();
  RunFrames();
  EXPECT_THAT(GameApp::BootFailure().value_or(""), HasSubstr("vers-config.rodh3"));
  EXPECT_THAT(mLog.TakeProblems(), Contains(HasSubstr("load update config failed.")));
  // Takes out the engine's own problem lines, whose wording is not checked here.
  mEngineLog.TakeProblems();
}

}  // namespace
}  // namespace zambro
