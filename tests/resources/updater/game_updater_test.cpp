// The update loop with scripts of the test's own, on an update screen that has no widgets.
#include "resources/updater/game_updater.h"

#include <optional>
#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "core/app/game_global.h"
#include "platform/lua/lua_state.h"
#include "platform/scene/scene_object.h"
#include "resources/updater/button_call_lua.h"
#include "support/engine_test.h"
#include "support/temp_dir.h"

namespace zambro::test {
namespace {

// Runs GameUpdater on a bare scene object, with simulated time moved on by RunFrames and
// RunSeconds. The script, the Lua state and IsAppStarted are static, so they outlive a screen and
// have to be reset between tests.
class GameUpdaterTest : public EngineTest {
 protected:
  // With the game started already, the hand-over only removes the screen.
  GameUpdaterTest() { GameGlobal::IsAppStarted = true; }
  ~GameUpdaterTest() override {
    if (mScreen) mScreen->Destroy();
    // The frames after Destroy still run with the test's script and flag; both are reset only
    // after that.
    RunFrames();
    GameUpdater::scriptFile.clear();
    GameGlobal::IsAppStarted = false;
  }

  void Start(std::string script) {
    // The script has to be in place before the message below starts the update.
    GameUpdater::scriptFile = std::move(script);
    mScreen = SceneObject::Create("GameUpdater");
    mScreen->AddComponent<GameUpdater>();
    mScreen->SendMessage("sendVoidOpRetryUpdate", "");
  }

  // A global of the update script as text, or nothing for nil.
  static std::optional<std::string> Global(const char* name) {
    // Needs a live Lua state and a global that is nil, a string or a number, since lua_tostring
    // gives null for other types. The text is copied before the pop because Lua's pointer is good
    // only while the value is on the stack.
    lua_State* L = GameUpdater::m_luaState->Get();
    lua_getglobal(L, name);
    std::optional<std::string> value;
    if (!lua_isnil(L, -1)) value = lua_tostring(L, -1);
    lua_pop(L, 1);
    return value;
  }

  TempDataDir mData;
  Ref<SceneObject> mScreen;
};

TEST_F(GameUpdaterTest, TheExitCodeDecidesWhatFollows) {
  enum class Then { Game, Retry, Idle };
  // A number loses its fraction, so 0.7 counts as 0 and starts the game. The string '0' is not
  // taken for a number, and an error or a table leaves the updater idle as well.
  const std::pair<const char*, Then> cases[] = {
      {"return 0.7", Then::Game},      {"return 1", Then::Retry},  {"return 2", Then::Idle},
      {"return -1", Then::Idle},       {"return '0'", Then::Idle}, {"return nil", Then::Idle},
      {"error('silent')", Then::Idle}, {"return {}", Then::Idle},
  };
  for (const auto& [end, then] : cases) {
    SCOPED_TRACE(end);
    // The script counts its own runs in a global. A retry runs it again in the same Lua state, so
    // the count goes on.
    std::string script = R"(
      runs = (runs or 0) + 1
      function onDownloadFinished(hasError, errstr)
        heard = tostring(hasError) .. " " .. tostring(errstr)
    )";
    script.append(end).append("\nend");
    Start(std::move(script));
    RunSeconds(1.f);
    // The hand-over to the game removes the screen and releases the Lua state, so no globals are
    // left to read.
    if (then == Then::Game) {
      EXPECT_FALSE(mScreen);
      EXPECT_FALSE(GameUpdater::m_luaState);
      continue;
    }
    ASSERT_TRUE(mScreen);
    // A fresh updater has no task: the script hears nil and nil.
    EXPECT_EQ(Global("heard"), "nil nil");
    EXPECT_EQ(Global("runs"), then == Then::Retry ? "2" : "1");
    mScreen->Destroy();
    RunFrames();
  }
}

TEST_F(GameUpdaterTest, ARetryKeepsTheGlobalsAndTheLastTask) {
  // The first run creates a task, fails it and returns 1 for a retry. The second creates none and
  // returns 5, which ends the loop, yet it hears the first task's error again.
  Start(R"(
    runs = (runs or 0) + 1
    if runs == 1 then
      m6aux.CreateCommonAsyncTask()
      m6aux.SetAsyncTaskError("late")
    end
    function onDownloadFinished(hasError, errstr)
      heard = tostring(hasError) .. " " .. tostring(errstr)
      return runs == 1 and 1 or 5
    end)");
  // Long enough for the first run but too short for the retry, which does not follow at once.
  RunSeconds(0.2f);
  EXPECT_EQ(Global("heard"), "true late");
  RunSeconds(1.f);
  EXPECT_EQ(Global("runs"), "2");
  EXPECT_EQ(Global("heard"), "true late");
}

TEST_F(GameUpdaterTest, AScriptsOwnTaskHoldsTheLoopUntilAButtonEndsIt) {
  Start(R"(
    m6aux.CreateCommonAsyncTask()
    function onDialogButtonClick(name)
      clicked = name
      m6aux.SetAsyncTaskFinished()
    end
    function onDownloadFinished(hasError, errstr)
      heard = tostring(hasError) .. " " .. tostring(errstr)
      return 5
    end)");
  RunSeconds(2.f);
  // Nothing has finished the task, so after two seconds the script has still not been called back.
  EXPECT_EQ(Global("heard"), std::nullopt);

  const Ref<ButtonCallLua> button = SceneObject::Create("Retry", mScreen)->AddComponent<ButtonCallLua>();
  button->luaFunction = "retry";
  // The click passes luaFunction to onDialogButtonClick as the name, and the script then finishes
  // its task without an error.
  button->onClick();
  RunSeconds(0.5f);
  EXPECT_EQ(Global("clicked"), "retry");
  EXPECT_EQ(Global("heard"), "false nil");
}

}  // namespace
}  // namespace zambro::test
