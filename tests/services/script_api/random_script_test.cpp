/*
 * Checks that the script functions draw from the same generator as the C++ ones, by seeding it
 * alike and comparing the draws one by one.
 */
#include "services/script_api/random_script.h"

#include <gmock/gmock.h>

#include "core/zq/portable_random.h"
#include "support/script_test.h"

namespace zambro {
namespace {

// No module publishes these, so the test gives them a table of its own.
class RandomFunctions : public test::ScriptTest {
 protected:
  RandomFunctions() {
    // Held to the end of the constructor, while the functions below are registered under this
    // name.
    const auto scope = RgsM("Test.Random");
    FunctionX("srand", LuaToRandomFunc::srand);
    FunctionX("rand_float_range", LuaToRandomFunc::rand_float_range);
    FunctionX("rand_float0", LuaToRandomFunc::rand_float0);
    FunctionX("rand_int", LuaToRandomFunc::rand_int);
    FunctionX("rand_float", LuaToRandomFunc::rand_float);
  }
};

TEST_F(RandomFunctions, DrawTheSharedGeneratorsSequence) {
  Run("Test.Random.srand(-1.5)");
  // -1.5 is cut to -1, whose 32 bits are 0xFFFFFFFF; rounding down to -2 would give 0xFFFFFFFE.
  EXPECT_EQ(zq_rand::g_seed(), 0xFFFFFFFFu);

  Run("Test.Random.srand(77) draws = { Test.Random.rand_int(10, 5), Test.Random.rand_float(1, 0.5),"
      " Test.Random.rand_float_range(2), Test.Random.rand_float0(3) }");
  // Seeding again rewinds the sequence. The draws must then follow in the script's order, because
  // they share one generator.
  zq_rand::g_srand(77);
  EXPECT_EQ(Eval<int32_t>("draws[1]"), zq_rand::g_rand(10, 5));
  EXPECT_EQ(Eval<float>("draws[2]"), zq_rand::g_rand(1.f, 0.5f));
  EXPECT_EQ(Eval<float>("draws[3]"), zq_rand::g_float_range(2.f));
  EXPECT_EQ(Eval<float>("draws[4]"), zq_rand::g_float0(3.f));
}

TEST_F(RandomFunctions, AFloatDrawTakesOnlyNumbers) {
  for (const char* call : {"Test.Random.rand_float(1)", "Test.Random.rand_float({}, 1)"}) {
    EXPECT_EQ(ErrorOf(call), "invalid arguments to method: rand_float(minVal, maxVal)") << call;
  }
}

}  // namespace
}  // namespace zambro
