#include "core/zq/script_callbacks.h"

#include <gmock/gmock.h>

#include "support/script_test.h"

namespace zambro::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class ScriptCallbacksTest : public ScriptTest {
 protected:
  ScriptCallbacksTest() {
    const auto scope = RgsM("Commands");
    FunctionX("Set", [](lua_State*) {
      mCallbacks.SetOnCallBack(1, 2, 2, Get<std::string>(1));
      return 0;
    });
    FunctionX("Remove", [](lua_State*) {
      mCallbacks.RemoveCallBack(1, 2, Get<std::string>(1));
      return 0;
    });
  }
  ~ScriptCallbacksTest() override { mCallbacks.Dispose(); }

  static std::string Heard(std::string_view data) {
    Run("heard = ''");
    mCallbacks.InvokeCallBack(2, 1, 0, "another command");
    mCallbacks.InvokeCallBack(1, 2, 3, data);
    return Eval("heard");
  }

  static inline zq_callback2 mCallbacks;
};

TEST_F(ScriptCallbacksTest, OnlyItsOwnerReplacesOrRemovesACallback) {
  Run(R"(
    function listener(tag)
      return function(a, b, c, data) heard = heard .. tag .. a .. b .. c .. (data and #data or "-") end
    end
    Commands.Set("shop", listener("first"))
    Commands.Set("lobby", listener("intruder"))
    Commands.Remove("lobby"))");
  EXPECT_EQ(Heard(std::string_view("a\0b", 3)), "first1233");
  Run(R"(Commands.Set("shop", listener("second")))");
  EXPECT_EQ(Heard(""), "second123-");
  Run(R"(Commands.Remove("shop"))");
  EXPECT_EQ(Heard(""), "");
}

TEST_F(ScriptCallbacksTest, RefusesBadArgumentsAndLogsAFailingCallback) {
  EXPECT_EQ(ErrorOf("Commands.Set('shop', 5)"), "zq_callback : bad callback function type");
  EXPECT_EQ(ErrorOf("Commands.Set('', print)"), "zq_callback : bad callback function name");
  Run("Commands.Set('shop', function() Commands.Remove('shop') error('sold out') end)");
  Heard("");
  EXPECT_THAT(mLog.TakeErrors(), ElementsAre(HasSubstr("sold out")));
}

}  // namespace
}  // namespace zambro::test
