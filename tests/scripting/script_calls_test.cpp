#include <stdexcept>

#include <gmock/gmock.h>

#include "scripting/binding/event_delegate.h"
#include "support/script_test.h"

namespace zambro {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;
using ::testing::StartsWith;
using ::testing::ThrowsMessage;
using ::testing::UnorderedElementsAre;

using ScriptCallTest = test::ScriptTest;

TEST_F(ScriptCallTest, ErrorsAreLoggedUnlessTheCallHasNoArguments) {
  const LuaFunction failing = Eval<LuaFunction>("function() error('boom', 0) end");
  EXPECT_FALSE(RCall<bool>(failing));
  MakeDelegateV<int>(failing)(1);
  EXPECT_THAT(mLog.TakeErrors(), ElementsAre(StartsWith("[PCall error]boom\nstack traceback:"),
                                             StartsWith("[PCall error]boom")));
  EXPECT_THAT([&] { MakeDelegateV(failing)(); }, ThrowsMessage<LuaScriptException>(HasSubstr("boom")));

  VCall(Eval<LuaFunction>("function() error({}) end"), 1);
  EXPECT_THAT(mLog.TakeErrors(), ElementsAre("[PCall error]Unknown Lua Error"));
  EXPECT_FALSE(MakeDelegateV<int>(nullptr));
}

TEST_F(ScriptCallTest, ArgumentsAndResultsAreConverted) {
  EXPECT_EQ(RCall<int>(Eval<LuaFunction>("math.max"), 2, 7.9f), 7);
  EXPECT_FALSE(RCall<bool>(Eval<LuaFunction>("function() end")));

  const auto onDrag = MakeDelegateV<Ref<SceneObject>, Vec2>(
      Eval<LuaFunction>("function(object, x, y) seen = object.name .. x .. y end"));
  onDrag(SceneObject::Create("card"), {3.f, 4.f});
  EXPECT_EQ(Eval("seen"), "card34");
}

TEST_F(ScriptCallTest, CallbackListHasOneScriptEntryThatMayReplaceOrRemoveItself) {
  static CallbackList list;
  list.Add(Callback<>::WithoutOwner([] { Run("trace = (trace or '') .. '-'"); }));
  SafeCall::Push([](lua_State*) { return EventDelegate_Set(list); });
  lua_setglobal(CurrentState(), "Set");
  Run(R"(
    local function Second() Set() collectgarbage() trace = trace .. "b" end
    Set(nil, nil, error)
    Set(nil, nil, function() Set(nil, nil, Second) collectgarbage() trace = trace .. "a" end))");
  EXPECT_EQ(list.Size(), 2U);
  for (int i = 0; i < 3; ++i) list.Run();
  EXPECT_EQ(Eval("trace"), "-a-b-");
  EXPECT_EQ(list.Size(), 1U);
  EXPECT_EQ(ErrorOf("Set(nil, nil, 5)"), "Converter : bad function");

  EventDelegate_Get(list);
  list.Run();
  list.Clear();
}

using ScriptTableTest = test::ScriptTest;

TEST_F(ScriptTableTest, ReadsAndWritesRaw) {
  const auto table = Eval<LuaRgsTableX>("setmetatable({off = false}, {__index = error, __newindex = error})");
  table.Add("size", 3);
  EXPECT_EQ(table.GetValue<int>("size"), 3);
  EXPECT_EQ(table.TryGetValue("off"), std::optional(Variant(false)));
  EXPECT_FALSE(table.TryGetValue("missing").has_value());
  EXPECT_TRUE(table["missing"].IsNull());
  EXPECT_EQ(table.Count(), 2);
  EXPECT_THROW(table.Add(nullptr, 1), std::invalid_argument);
}

TEST_F(ScriptTableTest, NumberKeysCanBeWalkedAsText) {
  const auto table = LuaRgsTableX::Create(std::vector{10, 20, 30});
  EXPECT_THAT((table.ToDictionary<std::string, int>()),
              UnorderedElementsAre(Pair("1", 10), Pair("2", 20), Pair("3", 30)));
}

TEST_F(ScriptTableTest, HandleWithoutATableThrows) {
  Put(5);
  LuaRgsTableX table(luaL_ref(CurrentState(), LUA_REGISTRYINDEX));
  EXPECT_THAT([&] { table.Count(); }, ThrowsMessage<std::runtime_error>("[LuaRgsTableX] bad table type"));
  table.Dispose();
  EXPECT_THAT([&] { table.Count(); }, ThrowsMessage<std::runtime_error>("[LuaRgsTableX] null data"));
  EXPECT_FALSE(table.View());
  EXPECT_FALSE(Eval<LuaRgsTableX>("5"));
}

}  // namespace
}  // namespace zambro
