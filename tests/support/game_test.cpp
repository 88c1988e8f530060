/*
 * Starts the game on the test content and drives it frame by frame on a stepped clock. The
 * constructor only prepares global state, so a test can still replace scripts before `Start` or
 * `Boot`. The destructor ends the game and then fails the test for problems left in either log.
 */
#include "support/game_test.h"

#include <gmock/gmock.h>

#include "core/app/game.h"
#include "core/app/scene_load.h"
#include "desktop/analytics_stand_in.h"
#include "platform/device/clock.h"
#include "platform/device/folders.h"
#include "platform/main_loop.h"
#include "scripting/host/script_host.h"
#include "services/gm_link/tcp_client.h"

namespace zambro::test {
namespace {

// A minute of game time: 3600 frames at 60 a second.
constexpr int kPatienceFrames = 60 * clocks::kSteppedFramesPerSecond;

}  // namespace

GameTest::GameTest() {
  clocks::UseSteppedSource();
  AnalyticsStandIn::Install();
  // A test that needs the link names its own server.
  GM_TOOL::TcpClient::defaultIP.clear();
  folders::SetContent(folders::Program() + "/test_content");
  // Looks in `mScripts` at each request, so replacements made after the constructor count; nullopt
  // means that there is none.
  LuaToAddonMgr::mFileOverlay = [this](const std::string& file) -> std::optional<std::string> {
    const auto found = mScripts.find(file);
    return found != mScripts.end() ? std::optional(found->second) : std::nullopt;
  };
}

GameTest::~GameTest() {
  game::Shutdown();
  // The overlay holds `this` and must not outlive the test.
  LuaToAddonMgr::mFileOverlay = nullptr;
  EXPECT_THAT(mLog.TakeProblems(), ::testing::IsEmpty());
  EXPECT_THAT(mEngineLog.TakeProblems(), ::testing::IsEmpty());
}

void GameTest::Start() { game::Start(GameApp::GameChoose::Develop); }

void GameTest::Boot() {
  Start();
  RunUntil([] { return SceneLoad::mScene0 && !SceneLoad::mIsLoadScene; });
}

void GameTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) main_loop::Step();
}

void GameTest::RunUntil(const std::function<bool()>& condition) {
  // The condition is tested before each frame, so one that holds already costs no frame.
  for (int frame = 0; !condition(); ++frame) {
    if (frame == kPatienceFrames) throw std::runtime_error("the awaited moment never came");
    RunFrames();
  }
}

void GameTest::RunScript(const std::string& source) {
  lua_State* L = LuaToAddonMgr::m_L;
  const auto guard = LuaToAddonMgr::MakeGuard();
  // A chunk that does not compile throws here, before anything runs. The "=" makes Lua show the
  // name as plain `test` in messages.
  if (!lua::LoadChunk(L, source, "=test")) throw LuaScriptException(lua::ErrorText(L));
  lua::Call(L, 0, 0);
}

}  // namespace zambro::test
