/*
 * Plays a script against the running game: it waits for the first scene, adds the `Drive` calls,
 * runs three library chunks and then resumes the script as a coroutine, stepping the main loop
 * once for each yield. Failures leave as exceptions. Recording starts before the wait, so that
 * events and native calls made while the scene loads are kept too.
 */
#include "support/scenario/scenario.h"

#include <stdexcept>

#include "core/app/game_app.h"
#include "core/app/scene_load.h"
#include "platform/device/clock.h"
#include "platform/device/files.h"
#include "platform/device/folders.h"
#include "platform/main_loop.h"
#include "scripting/script_api.h"

namespace zambro::test {
namespace {

constexpr float kFirstSceneLimitSeconds = 120.f;

void AwaitFirstScene() {
  while (!SceneLoad::mScene0 || SceneLoad::mIsLoadScene) {
    if (const std::optional<std::string> failure = GameApp::BootFailure()) throw std::runtime_error(*failure);
    // This compares the clock's own reading with the limit, not the time since the wait began.
    if (clocks::UnscaledTime() > kFirstSceneLimitSeconds)
      throw std::runtime_error("no scene finished loading");
    main_loop::Step();
  }
}

void PushChunk(lua_State* L, const std::string& path) {
  if (!lua::LoadChunk(L, files::Read(path), "@" + path)) throw std::runtime_error(lua::ErrorText(L));
}

}  // namespace

void Scenario::Run(const std::string& path, const std::function<void()>& atFirstScene) {
  RecordEvents();
  RecordNativeCalls();
  AwaitFirstScene();
  if (atFirstScene) atFirstScene();
  lua_State* L = LuaToAddonMgr::m_L;
  {
    const auto scope = RgsM("Drive");
    RegisterDeviceCalls();
    RegisterInterfaceCalls();
    RegisterNativeCalls();
    RegisterBoardCalls();
    RegisterCensusCalls();
    RegisterLayoutCalls();
    mLog.RegisterCalls();
  }
  for (const char* library : {"expect.lua", "drive.lua", "board.lua"}) {
    PushChunk(L, folders::Program() + "/scenario/" + library);
    lua::Call(L, 0, 0);
  }

  lua_State* thread = lua_newthread(L);
  // Once popped, the thread is no longer held by the stack, and a collection during a frame could
  // free it while it is suspended.
  const LuaBase keptFromTheCollector(L, -1);
  lua_pop(L, 1);
  PushChunk(thread, path);

  const int height = lua_gettop(L);
  int status = 0;
  while ((status = lua_resume(thread, 0)) == LUA_YIELD) {
    // A resume passes on what lies on the thread's stack as the results of the yield, so the
    // yielded values are dropped first.
    lua_settop(thread, 0);
    main_loop::Step();
    PresentIfAsked();
    if (lua_gettop(L) != height) throw std::runtime_error("a frame left the script stack unbalanced");
  }
  if (status != 0) throw std::runtime_error(lua::DescribeFailedThread(L, thread));
}

}  // namespace zambro::test
