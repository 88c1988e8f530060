#include <gmock/gmock.h>

#include "support/script_test.h"
#include "support/store_test.h"

namespace zambro {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using ::testing::UnorderedElementsAre;

class ScriptHostTest : public test::ScriptTest {
 protected:
  std::vector<std::string> Declare(std::string root) {
    mFiles["lua/src/module.json"] = std::move(root);
    LuaToAddonMgr::DeclareModules();
    std::vector<std::string> names;
    for (const auto& [name, addon] : LuaToAddonMgr::mAddons) names.push_back(name);
    return names;
  }
};

TEST_F(ScriptHostTest, TableOfContentsNestsAndStopsAtTheFirstBadFile) {
  mFiles["one.json"] = R"({"a": {"files": ["old"]}, "b": {}})";
  mFiles["two.json"] = R"({"a": {"files": ["new", "newer"], "visible": true}, "c": {}})";
  EXPECT_THAT(Declare(R"(["one", "one", "two"])"), UnorderedElementsAre("a", "b", "c"));
  EXPECT_THAT(LuaToAddonMgr::mAddons["a"]->m_Files, ElementsAre("new", "newer"));
  EXPECT_THAT(Declare(R"(["one", "missing", "two"])"), UnorderedElementsAre("a", "b"));
  EXPECT_THAT(mLog.TakeErrors(), IsEmpty());

  for (const char* bad : {"{", "", "7", "[1]", R"({"z": {}, "x": {"files": 3}})"}) {
    mFiles["bad.json"] = bad;
    EXPECT_THAT(Declare(R"(["one", "bad", "two"])"), UnorderedElementsAre("a", "b")) << bad;
    EXPECT_THAT(mLog.TakeErrors(), ElementsAre(StartsWith("bad addon json file bad : "))) << bad;
  }
}

TEST_F(ScriptHostTest, TableOfContentsThatListsItselfEnds) {
  mFiles["one.json"] = R"({"a": {}})";
  mFiles["loop.json"] = R"(["lua/src/module"])";
  EXPECT_THAT(Declare(R"(["one", "loop"])"), ElementsAre("a"));
  EXPECT_THAT(mLog.TakeErrors(), ElementsAre(StartsWith("bad addon json file lua/src/module : ")));
}

TEST_F(ScriptHostTest, ModuleRunsOnceInItsOwnTableEvenWhenItAsksForItself) {
  {
    const auto scope = RgsM("Host");
    FunctionX("Load",
              [](lua_State*) { return Put(LuaToAddonMgr::GetModule(Get<std::string>(1)) != nullptr); });
  }
  std::vector<std::string> loaded;
  LuaToAddonMgr::AddonLoadedCallback =
      Callback<std::string>::WithoutOwner([&loaded](std::string name) { loaded.push_back(name); });
  AddModule("x.y", "runs = (runs or 0) + 1 again = Host.Load('x.y')");

  Run("assert(Host.Load('x.y') and Host.Load('x.y') and not Host.Load('x'))");
  Run("assert(x.y.runs == 1 and x.y.again and runs == nil and x._M == x and x.y._M == x.y)");
  LuaToAddonMgr::LoadModuleScript(*LuaToAddonMgr::GetModule("x.y"));
  EXPECT_EQ(Eval<int>("x.y.runs"), 2);
  EXPECT_THAT(loaded, ElementsAre("x.y", "x.y"));

  AddModule("Host", "");
  Run("assert(Host.Load('Host') and Host._M == nil and getmetatable(Host) == nil)");
}

TEST_F(ScriptHostTest, BlockedModuleFailsForGood) {
  AddModule("a.b", "");
  Run("a = 1");
  EXPECT_FALSE(LuaToAddonMgr::GetModule("a.b"));
  Run("a = nil");
  EXPECT_FALSE(LuaToAddonMgr::GetModule("a.b"));
}

TEST_F(ScriptHostTest, FailingFilesAreLoggedAndTheRestStillRun) {
  mFiles["lua/src/ui/syntax.bytes"] = "if";
  mFiles["lua/src/ui/raises.bytes"] = "error('boom')";
  mFiles["lua/src/mark.bytes"] = "\xEF\xBB\xBF";
  mFiles["ok.bytes"] = "done = true";
  Declare(R"({"m": {"files": ["gone", "lua/src/ui/syntax", "lua/src/ui/raises", "lua/src/mark", "ok"]}})");

  EXPECT_EQ(LuaToAddonMgr::GetModule("m")->m_LoadState, LuaToAddonMgr::AddonStruct::State::Loaded);
  EXPECT_TRUE(Eval<bool>("m.done"));
  EXPECT_THAT(
      mLog.TakeErrors(),
      ElementsAre("PkgBundleMgr.ABLoadRaw : failed open file gone",
                  "[LuaToAdodnMgr] failed load file gone in module m",
                  StartsWith("LuaToAddonMgr.LoadBuffer : failed load file ui/syntax.bytes, err :\n"),
                  "[LuaToAdodnMgr] failed load file lua/src/ui/syntax in module m",
                  AllOf(StartsWith("[LuaToAdodnMgr] failed call file lua/src/ui/raises in module m, err :\n"),
                        HasSubstr("boom\nstack traceback:"))));
}

TEST_F(ScriptHostTest, RequireReadsTheBindingsFolder) {
  mFiles["lua/lbind/a/b.bytes"] = "return 'b'";
  mFiles["lua/lbind/A.bytes"] = "return 'A'";
  EXPECT_EQ(Eval("require 'a.b' .. require 'a.b.lua' .. require 'A.LUA'"), "bbA");
}

TEST_F(ScriptHostTest, ModuleCallsPassValuesAndLogEveryFailure) {
  AddModule("m", R"(
    function Join(...) text = "" for i = 1, select("#", ...) do text = text .. tostring((select(i, ...))) .. " " end end
    function Add(a, b) return a + b end
    function OnLoad(self) self.loaded = true end)");
  LuaToAddonMgr::Call("m", "Join", {1, 2.5f, "x", true, nullptr, int64_t{-1}});
  EXPECT_EQ(Eval("m.text"), "1 2.5 x true nil 18446744073709551615 ");
  LuaToAddonMgr::Call("m", "Join", VariantList(500, 1));
  EXPECT_EQ(Eval<int>("#m.text"), 1000);

  ASSERT_TRUE(LuaToAddonMgr::CallCheck("m", "Add"));
  ASSERT_TRUE(LuaToAddonMgr::CallFunction({2, 3}, 1));
  EXPECT_EQ(ArgCount(), 1);
  EXPECT_EQ(Get<int>(-1), 5);
  lua_pop(CurrentState(), 1);

  const LuaRgsTableX self;
  const LuaToAddonMgr::AddonPtr m = LuaToAddonMgr::GetModule("m");
  LuaToAddonMgr::CallModuleFunction(m, self.Reference(), LuaToAddonMgr::m_ref_OnLoad);
  LuaToAddonMgr::CallModuleFunction(m, self.Reference(), LuaToAddonMgr::m_ref_OnDestroy);
  EXPECT_TRUE(self.GetValue<bool>("loaded"));

  LuaToAddonMgr::Call("other", "Add");
  LuaToAddonMgr::Call("m", "print");
  LuaToAddonMgr::Call("m", "Add");
  LuaToAddonMgr::Call("m", "Join", VariantList(100'000));
  EXPECT_THAT(
      mLog.TakeErrors(),
      ElementsAre("Call check : failed get module other", "Call check : bad function print in module m",
                  AllOf(StartsWith("failed call lua function : "), HasSubstr("stack traceback:")),
                  StartsWith("failed call lua function with exception : ")));
}

TEST_F(ScriptHostTest, TracebackHasTheNineInnermostScriptLines) {
  SafeCall::Push([](lua_State*) { return Put(LuaToAddonMgr::GetTraceback()); });
  lua_setglobal(CurrentState(), "Trace");
  Run("function Down(n) return (n == 0 and Trace() or Down(n - 1)) .. '' end");
  const std::string trace = Eval("Down(12)");
  EXPECT_THAT(text::Split(trace, "\n"),
              AllOf(::testing::SizeIs(9), ::testing::Each("    =test(1) : Down global Lua")));
}

TEST_F(ScriptHostTest, ClosingFreesWhatScriptsHoldAndDisarmsWhatTheHostHolds) {
  struct Request {
    LuaFunction onDone;
  };
  std::weak_ptr<Request> watched;
  {
    // A circle through both heaps, which neither could free by itself.
    const auto request = std::make_shared<Request>();
    SetGlobal("request", request);
    request->onDone = Eval<LuaFunction>("(function(r) return function() return r end end)(request)");
    watched = request;
  }
  Run("last = newproxy(true) getmetatable(last).__gc = function() Engine.GameObject('late') end");
  AddModule("m", "function OnLoad() end");
  const LuaToAddonMgr::AddonPtr m = LuaToAddonMgr::GetModule("m");
  const Callback<int> callback = MakeDelegateV<int>(Eval<LuaFunction>("error"));

  LuaToAddonMgr::Close();
  EXPECT_TRUE(watched.expired());
  EXPECT_TRUE(scene::Find("late"));
  callback(1);
  LuaToAddonMgr::Call("m", "OnLoad");

  RestartScripts();
  callback(1);
  EXPECT_FALSE(LuaToAddonMgr::CallCheck(m, LuaToAddonMgr::m_ref_OnLoad));
}

class ScriptStartTest : public test::StoreTest {
 protected:
  ~ScriptStartTest() override { LuaToAddonMgr::Close(); }
};

TEST_F(ScriptStartTest, ScriptsComeFromThePackages) {
  AddRaw("lua/lbind/System/Global", "name = 'Started'");
  AddRaw("lua/lbind/System/Main", "function Main() Engine.GameObject(name) end");
  AddRaw("lua/src/module", R"({"shop": {"files": ["lua/src/shop"]}})");
  AddRaw("lua/src/shop", "function Open(title) Engine.GameObject(title) end");
  StartStore();

  LuaToAddonMgr::InitStep_basic();
  LuaToAddonMgr::DeclareModules();
  LuaToAddonMgr::Call("shop", "Open", {"Shop"});
  EXPECT_TRUE(scene::Find("Started"));
  EXPECT_TRUE(scene::Find("Shop"));
}

}  // namespace
}  // namespace zambro
