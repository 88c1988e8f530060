/*
 * Checks the Lua side of the engine: the modules built into the state, how scripts are found and
 * started, and how failures cross between C++ and Lua. The fixture's manager asks a loader for
 * scripts by name, and the loader looks in mScripts, so a test sets up scripts by filling that
 * map. Run then executes a chunk in the manager's state and hands back its result as text; globals
 * that a chunk sets last until the end of the test.
 */
#include <map>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>

#include "platform/base/log.h"
#include "platform/device/clock.h"
#include "platform/lua/script_manager.h"

namespace zambro {
namespace {

using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class ScriptManagerTest : public ::testing::Test {
 protected:
  // Code under test must leave the Lua stack as it found it, also when it throws.
  ~ScriptManagerTest() override { EXPECT_EQ(lua_gettop(L), 0); }

  // The chunk's result as text.
  std::string Run(std::string_view code) const {
    // Drops the result on every way out, including a throw from Call. The text is copied into a
    // std::string before that happens.
    const lua::StackGuard guard(L);
    EXPECT_TRUE(lua::LoadChunk(L, code, "=test")) << lua::ErrorText(L);
    lua::Call(L, 0, 1);
    return std::string(lua::ToText(L, -1).value_or("?"));
  }

  // Declared ahead of mManager, whose loader reads it, so that it is built first and destroyed
  // last.
  std::map<std::string, std::string, std::less<>> mScripts;
  LuaScriptMgr mManager{[this](std::string_view name) {
    const auto found = mScripts.find(name);
    return found != mScripts.end() ? std::optional(found->second) : std::nullopt;
  }};
  lua_State* const L = mManager.State().Get();
};

TEST_F(ScriptManagerTest, JsonModulesWorkAndFailEachInItsOwnWay) {
  EXPECT_EQ(Run(R"(local json = require "cjson" return json.encode(json.decode('{"a":[1,"é"]}').a))"),
            R"([1,"é"])");
  EXPECT_THAT([&] { Run(R"(require("cjson").decode("{oops"))"); },
              ThrowsMessage<LuaScriptException>(HasSubstr("Expected object key")));
  // The safe variant returns nil and a message where the plain one raises an error; select(2, ...)
  // picks the message.
  EXPECT_THAT(Run(R"(return select(2, require("cjson.safe").decode("{oops")))"),
              HasSubstr("Expected object key"));
}

TEST_F(ScriptManagerTest, SocketsCarryADatagramOverLoopback) {
  // Port 0 lets the system choose a free port, which getsockname then tells the client. With the
  // timeout a lost datagram fails the test after ten seconds and does not hang it.
  EXPECT_EQ(Run(R"(
    local socket = require "socket.core"
    local server, client = socket.udp(), socket.udp()
    assert(server:setsockname("127.0.0.1", 0))
    server:settimeout(10)
    local address, port = server:getsockname()
    assert(client:sendto("ping", address, port))
    return assert(server:receive()))"),
            "ping");
}

TEST_F(ScriptManagerTest, ScriptsReadTheDateFromTheGamesClock) {
  clocks::UseSteppedSource({.utcStart{2030, 1, 1, 23, 0, 0, DateKind::Utc}});
  // 1893456000 is midnight UTC on 1 January 2030, and 23 hours add 82800 seconds.
  EXPECT_EQ(Run("return os.time()"), "1893538800");
  EXPECT_EQ(Run(R"(return os.date("!%Y-%m-%d %H:%M"))"), "2030-01-01 23:00");
  EXPECT_EQ(Run(R"(local t = os.date("!*t") return t.year .. "-" .. t.hour)"), "2030-23");
  // A time that the script gives is still converted as it is.
  EXPECT_EQ(Run(R"(return os.date("!%Y-%m-%d", 86400))"), "1970-01-02");
  // Without "!" the date is in local time, and os.time reads it as local time again, so the round
  // trip holds in any time zone.
  EXPECT_EQ(Run("return os.time(os.date('*t', 1000000000))"), "1000000000");
}

TEST_F(ScriptManagerTest, StartRunsBothScriptsAndThenMain) {
  // The script starts with a UTF-8 byte order mark, which Lua's own parser would reject in a
  // string, so it has to be skipped.
  mScripts["System.Global"] = "\xEF\xBB\xBFtrace = 'global'";
  EXPECT_THAT([&] { mManager.Start(); }, ThrowsMessage<LuaScriptException>(HasSubstr("System.Main")));
  mScripts["System.Main"] = "function (";
  EXPECT_THAT([&] { mManager.Start(); }, ThrowsMessage<LuaScriptException>(HasSubstr("System.Main:1:")));
  mScripts["System.Main"] = "trace = trace .. ' main' function Main() trace = trace .. ' called' end";
  // A failed Start can be repeated. System.Global runs again and sets trace afresh, then the
  // System.Main chunk adds " main", and last its Main function is called.
  mManager.Start();
  EXPECT_EQ(Run("return trace"), "global main called");
}

TEST_F(ScriptManagerTest, ScriptsAreReadOnlyThroughTheLoader) {
  mScripts["count"] = "runs = (runs or 0) + 1 return runs";
  // require runs the script once and returns the kept 1 the second time; dofile runs it again and
  // gets 2.
  EXPECT_EQ(Run("return require 'count' .. require 'count' .. dofile 'count'"), "112");
  // The machine has a socket.lua of its own on Lua's usual path.
  EXPECT_THAT(Run("return select(2, pcall(require, 'socket'))"), HasSubstr("no script 'socket'"));
}

TEST_F(ScriptManagerTest, PrintWritesToTheEngineLog) {
  std::string line;
  const engine_log::Sink previous =
      engine_log::SetSink([&line](Severity, std::string_view text) { line = text; });
  Run("print('a', 1, nil)");
  // The sink refers to the local line, so the previous one goes back before the test ends.
  engine_log::SetSink(previous);
  EXPECT_EQ(line, "a\t1\tnil");
}

TEST_F(ScriptManagerTest, TracebackStartsInTheCoroutineThatFailed) {
  // The traceback must not depend on the global debug table, which a script can remove. The three
  // functions run in nested coroutines, so a trace of the outermost thread alone would miss
  // Deepest and Middle.
  constexpr std::string_view kCode = R"(debug = nil
    function Deepest() error("boom") end
    function Middle() coroutine.wrap(function() Deepest() end)() end
    function Outer() coroutine.wrap(function() Middle() end)() end
    Outer())";
  EXPECT_THAT([&] { Run(kCode); },
              ThrowsMessage<LuaScriptException>(ContainsRegex("boom.*'Deepest'.*'Middle'.*'Outer'")));

  const lua::StackGuard guard(L);
  // The new thread stays on L's stack, which keeps it from being collected until the guard drops
  // it. Middle is still a global from the chunk above.
  lua_State* thread = lua_newthread(L);
  ASSERT_TRUE(lua::LoadChunk(thread, "Middle()", "=thread"));
  ASSERT_EQ(lua_resume(thread, 0), LUA_ERRRUN);
  EXPECT_THAT(lua::DescribeFailedThread(L, thread), ContainsRegex("boom.*'Deepest'.*'Middle'.*thread:1"));
}

TEST_F(ScriptManagerTest, FailuresKeepTheirTextInBothDirections) {
  lua::PushGuarded(L, "fail", [](lua_State*) -> int { throw std::runtime_error("no"); });
  lua_setglobal(L, "fail");
  EXPECT_EQ(Run("return select(2, pcall(fail))"), "fail : exception \nstd::runtime_error: no");
  // A table has no text to show, so a fixed message stands in.
  EXPECT_THAT([&] { Run("error({})"); }, ThrowsMessage<LuaScriptException>("Unknown Lua Error"));

  // With no protected call about it, Lua would end the process.
  EXPECT_THAT([&] { lua::Raise(L, "loose"); }, ThrowsMessage<LuaScriptException>("loose"));
  EXPECT_EQ(Run("return 1 + 1"), "2");
}

TEST(LuaReferenceTest, LastCopyReleasesTheValueAndMayOutliveTheState) {
  LuaTable survivor;
  {
    LuaState state;
    lua_State* L = state.Get();
    auto owned = std::make_shared<int>();
    state.Translator().Push(L, PlainObject(owned));
    LuaBase first(L, -1);
    LuaBase second = first;
    lua_newtable(L);
    survivor = LuaTable(L, -1);
    // Clears the stack, so that from here on nothing but the references keeps the two values
    // alive.
    lua_settop(L, 0);

    first.Dispose();
    lua_gc(L, LUA_GCCOLLECT, 0);
    // One count is the local pointer and one the object held by Lua. Disposing of first must not
    // release what second still shares.
    EXPECT_EQ(owned.use_count(), 2);
    second = nullptr;
    lua_gc(L, LUA_GCCOLLECT, 0);
    EXPECT_EQ(owned.use_count(), 1);
    EXPECT_TRUE(survivor);
  }
  // The state is gone, so the reference turns false, and destroying it later must not touch Lua.
  EXPECT_FALSE(survivor);
}

}  // namespace
}  // namespace zambro
