// A real package store and the real script state together, as the boot has them when the tables load.
#pragma once

#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "platform/engine.h"
#include "scripting/script_api.h"
#include "support/store_test.h"

namespace zambro::test {

class ScriptStoreTest : public StoreTest {
 protected:
  ~ScriptStoreTest() override {
    engine::Shutdown();
    if (CurrentState() != nullptr) {
      EXPECT_EQ(lua_gettop(CurrentState()), 0);
    }
    LuaToAddonMgr::Close();
    LuaToAddonMgr::mFileOverlay = nullptr;
  }

  void StartStoreAndScripts() {
    LuaToAddonMgr::mFileOverlay = [](const std::string&) { return "function Main() end"; };
    StartStore();
    LuaToAddonMgr::InitStep_basic();
  }

  static void Run(std::string_view code) {
    ASSERT_TRUE(lua::LoadChunk(CurrentState(), code, "=test")) << lua::ErrorText(CurrentState());
    lua::Call(CurrentState(), 0, 0);
  }
};

}  // namespace zambro::test
