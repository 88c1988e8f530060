/*
 * Runs test code in a script state whose files come first from a map in memory. The overlay is set
 * before the state starts, so that even the start-up scripts are found there. On the way out the
 * engine goes first, then the stack is checked, and only then is the state closed.
 */
#include "support/script_test.h"

#include <gmock/gmock.h>

#include "platform/engine.h"

namespace zambro::test {
namespace {

// Leaves the compiled chunk on the stack for the caller to run. On failure the message is read
// into the exception before the guard drops it.
void Compile(std::string_view code) {
  lua_State* L = CurrentState();
  if (lua::LoadChunk(L, code, "=test")) return;
  const lua::StackGuard dropMessage(L, lua_gettop(L) - 1);
  throw LuaScriptException(lua::ErrorText(L));
}

}  // namespace

ScriptTest::ScriptTest()
    : mFiles{{"lua/lbind/System/Global.bytes", ""},
             {"lua/lbind/System/Main.bytes", "function Main() end"},
             {"lua/src/module.json", "{}"}} {
  LuaToAddonMgr::mFileOverlay = [this](const std::string& file) {
    const auto found = mFiles.find(file);
    return found != mFiles.end() ? std::optional(found->second) : std::nullopt;
  };
  RestartScripts();
  mLog.TakeNotes();
}

ScriptTest::~ScriptTest() {
  engine::Shutdown();  // Components still call their scripts as they are destroyed.
  if (CurrentState() != nullptr) {
    EXPECT_EQ(CurrentState(), LuaToAddonMgr::mBaseState->Get());
    EXPECT_EQ(lua_gettop(CurrentState()), 0) << "values were left on the Lua stack";
  }
  LuaToAddonMgr::Close();
  // The overlay captures this fixture, so it must not outlive it.
  LuaToAddonMgr::mFileOverlay = nullptr;
  EXPECT_THAT(mLog.TakeErrors(), ::testing::IsEmpty());
}

void ScriptTest::AddModule(const std::string& name, std::string source) {
  // For "shop" the source is stored as "lua/src/shop.bytes", while the module lists "lua/src/shop"
  // without the extension. Adding the same name again replaces both entries.
  const std::string path = "lua/src/" + name;
  mFiles[path + ".bytes"] = std::move(source);
  LuaToAddonMgr::mAddons[name] =
      std::make_shared<LuaToAddonMgr::AddonStruct>(LuaToAddonMgr::AddonStruct{name, {path}});
}

void ScriptTest::RestartScripts() {
  LuaToAddonMgr::Close();
  LuaToAddonMgr::InitStep_basic();
  LuaToAddonMgr::DeclareModules();
}

void ScriptTest::Run(std::string_view code) {
  Compile(code);
  lua::Call(CurrentState(), 0, 0);
}

// Only an error at run time is returned; code that does not compile throws from `Compile`. The
// guard restores the stack after the message has been copied into the result.
std::string ScriptTest::ErrorOf(std::string_view code) {
  const auto guard = LuaToAddonMgr::MakeGuard();
  Compile(code);
  return lua_pcall(CurrentState(), 0, 0, 0) == 0 ? "" : lua::ErrorText(CurrentState());
}

void ScriptTest::PushResult(std::string_view expression) {
  // "1 + 2" is compiled as "return 1 + 2". The call asks for exactly one result, so an expression
  // without a value leaves nil.
  Compile("return " + std::string(expression));
  lua::Call(CurrentState(), 0, 1);
}

}  // namespace zambro::test
