/*
 * Registers a small module and a class with Lua, then calls them from scripts to check errors,
 * threads and member lookup. The fixture's constructor does the registration and puts a lamp and a
 * torch on one object, as globals for the scripts. Host functions read arguments through the
 * current state, which has to follow the running coroutine and be restored when it ends or fails.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "support/script_test.h"

namespace zambro {
namespace {

using ::testing::MatchesRegex;
using ::testing::StartsWith;
using ::testing::ThrowsMessage;

class Lamp : public Component {
  ZAMBRO_TYPE(Lamp, Component)

 public:
  int Watts() const { return mWatts; }
  void SetWatts(int watts) { mWatts = watts; }

 private:
  int mWatts = 40;
};

// Has no registration of its own, so its members are found through Lamp and the types above it.
class Torch final : public Lamp {
  ZAMBRO_TYPE(Torch, Lamp)
};

// Counts destructor runs, which shows whether an error unwound the C++ frames. A plain jump out of
// the function would leave the count at 0.
struct Witness {
  static inline int mDestroyed = 0;
  ~Witness() { ++mDestroyed; }
};

int Fail(lua_State*) {
  const Witness witness;
  const auto guard = LuaToAddonMgr::MakeGuard();
  if (Get<std::string>(1) == "throw") throw std::runtime_error("thrown");
  if (Get<std::string>(1) == "raise") RaiseError("raised");
  // With no second argument Lua itself raises the error here, the third way to fail beside a C++
  // exception and RaiseError.
  return luaL_checkint(CurrentState(), 2);
}

// Its argument is there only on the thread that has called it.
int CallThenEcho(lua_State*) {
  // The function may run and leave another coroutine. If that one's state stayed current, the next
  // line would look for the argument on the wrong stack.
  VCall(Get<LuaFunction>(1));
  return Put(Get<std::string>(2));
}

int SetOn(lua_State*) {
  // The order decides the message: lamp:SetOn() stops at the count, where self is one of the two.
  // A nil self stops at RequireSelf, while lamp.gameObject gets past it, since its Lamp can be
  // found, and fails the stricter RequireTypes.
  RequireArgCount(2, "Usage: SetOn(bool)");
  RequireSelf<Lamp>("Lamp:SetOn");
  RequireTypes<Lamp, bool>("Lamp:SetOn");
  return 0;
}

class RegistrationTest : public test::ScriptTest {
 protected:
  RegistrationTest() {
    const auto host = RgsM("Game.Host");
    FunctionX("Fail", Fail);
    FunctionX("CallThenEcho", CallThenEcho);

    // Registrations go to the scope opened last: Fail belongs to Game.Host, and from here on
    // members belong to Lamp.
    const auto lamp = RgsClass<Lamp, Component>("Lamp");
    ClassType<Lamp>();
    FunctionX("SetOn", SetOn);
    PropertyX("watts", Getter<&Lamp::Watts>, Setter<&Lamp::SetWatts>);
    // All three properties share one field, so a write through writeOnly can be seen through
    // readOnly. A null accessor makes that direction a script error.
    PropertyX("readOnly", Getter<&Lamp::Watts>, nullptr);
    PropertyX("writeOnly", nullptr, Setter<&Lamp::SetWatts>);
    SetGlobal("lamp", mObject->AddComponent<Lamp>());
    SetGlobal("torch", mObject->AddComponent<Torch>());
  }

  Ref<SceneObject> mObject = SceneObject::Create("Desk");
};

TEST_F(RegistrationTest, FailureInsideACoroutineUnwindsAndRestoresTheCurrentState) {
  const std::pair<const char*, const char*> kCases[] = {
      {"throw", "[SafeCall] : exception \nstd::runtime_error: thrown"},
      {"raise", "raised"},
      {"check", "test:1: bad argument #2 to 'Fail' (number expected, got no value)"},
  };
  lua_State* const main = CurrentState();
  for (const auto& [how, message] : kCases) {
    Witness::mDestroyed = 0;
    SetGlobal("how", how);
    // select(2, ...) skips the false that resume returns for a failed coroutine and leaves the
    // message.
    EXPECT_EQ(Eval("select(2, coroutine.resume(coroutine.create(function() Game.Host.Fail(how) end)))"),
              message);
    EXPECT_EQ(Witness::mDestroyed, 1);
    EXPECT_EQ(CurrentState(), main);
  }
}

TEST_F(RegistrationTest, NestedThreadsEachGetTheirOwnStateBack) {
  // Three threads are nested here: the main one, the wrapped one and the one that Inner starts and
  // lets fail.
  Run(R"(
    local function Inner()
      local ok, text = coroutine.resume(coroutine.create(function() Game.Host.Fail("raise") end))
      assert(not ok and text == "raised")
    end
    assert(coroutine.wrap(function() return Game.Host.CallThenEcho(Inner, "outer") end)() == "outer"))");
}

TEST_F(RegistrationTest, ClosureCarriesUpvaluesAndChecksItsIndex) {
  Put("a", "b");
  SafeCall::Push(
      [](lua_State*) {
        // The pushed values begin at upvalue 2, because the first holds what SafeCall needs to
        // find the function.
        return Put(Get<std::string>(lua_upvalueindex(2)) + Get<std::string>(lua_upvalueindex(3)));
      },
      2);
  SetGlobal("joined", LuaFunction(CurrentState(), -1));
  EXPECT_EQ(Eval("joined()"), "ab");

  lua_pushlightuserdata(CurrentState(), nullptr);
  // This overwrites the first upvalue of the closure still on the stack. The global refers to that
  // same closure, so calling it now meets the bad index.
  lua_setupvalue(CurrentState(), -2, 1);
  lua_pop(CurrentState(), 1);
  EXPECT_EQ(ErrorOf("joined()"), "SafeCallApi : bad function index 0");
}

TEST_F(RegistrationTest, BlockedModuleNameThrows) {
  // The name a is taken by a number, so no module can be placed beneath it.
  Run("a = 1");
  EXPECT_THAT([] { const auto scope = RgsM("a.b"); },
              ThrowsMessage<std::runtime_error>("Bad module name a.b"));
}

TEST_F(RegistrationTest, MembersAreFoundUpTheTypeChain) {
  Run("torch.watts = 5 lamp.writeOnly = 60");
  EXPECT_EQ(Eval("torch.watts .. ' ' .. lamp.readOnly .. ' ' .. torch.name"), "5 60 Desk");
  Run("assert(torch.gameObject:GetComponent(Lamp.GetClassType()):Equals(lamp))");
  {
    // Registering Lamp again under another name adds to the same type: Added is reached through
    // the torch and through the old name, and 7 + 7 is 14.
    const auto scope = RgsClass<Lamp, Component>("Light");
    FunctionX("Added", [](lua_State*) { return Put(7); });
  }
  EXPECT_EQ(Eval<int>("torch:Added() + Lamp.Added()"), 14);
}

TEST_F(RegistrationTest, MisuseIsAScriptErrorWithItsOwnText) {
  // An empty message means that the call succeeds. Lamp() fails because the class was registered
  // without a New.
  const std::pair<const char*, const char*> kCases[] = {
      {"lamp:SetOn(true)", ""},
      {"lamp:SetOn()", "Usage: SetOn(bool)"},
      {"lamp:SetOn(1)", "invalid arguments to method: Lamp:SetOn"},
      {"Lamp.SetOn(lamp.gameObject, true)", "invalid arguments to method: Lamp:SetOn"},
      {"Lamp.SetOn(nil, true)", "invalid self to method: Lamp:SetOn"},
      {"return lamp.nothing", "Unknown member name nothing"},
      {"lamp.nothing = 1", "Unknown member name nothing"},
      {"return lamp.writeOnly", "Cannot read member writeOnly"},
      {"lamp.readOnly = 1", "Cannot write member readOnly"},
      {"lamp.SetOn = 1", "Cannot write member SetOn"},
      {"Lamp()", "Unknown member name New"},
  };
  for (const auto& [code, message] : kCases) EXPECT_EQ(ErrorOf(code), message) << code;
}

TEST_F(RegistrationTest, HandleOfADestroyedObjectIsHarmless) {
  EXPECT_THAT(Eval("tostring(lamp)"), MatchesRegex("Desk \\(Lamp\\): [0-9A-F]{8}"));
  mObject->Destroy();
  RunFrames();
  // The script's handles outlive the components. A method reports the dead self with its own text,
  // while a property setter fails with the general exception text.
  EXPECT_EQ(Eval("tostring(lamp) .. tostring(torch)"), "(bad type)(bad type)");
  EXPECT_EQ(ErrorOf("lamp:SetOn(true)"), "invalid self to method: Lamp:SetOn");
  EXPECT_THAT(ErrorOf("lamp.watts = 1"), StartsWith("[SafeCall] : exception \n"));
}

}  // namespace
}  // namespace zambro
