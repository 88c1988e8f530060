/*
 * Checks which JSON texts ParseJson accepts, and that members keep the order they had in the text.
 */
#include "platform/serial/json.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace zambro {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// That many arrays, each inside the one before.
std::string Nested(int count) { return std::string(count, '[') + std::string(count, ']'); }

TEST(JsonTest, ParsingRefusesWhatIsNestedTooDeeplyOrIsNoJson) {
  constexpr int kDepth = 4;
  // The outermost array is not counted: a limit of 4 lets five nested arrays through and refuses
  // six.
  EXPECT_EQ(ParseJson(Nested(kDepth + 1), kDepth).dump(), Nested(kDepth + 1));
  EXPECT_EQ(ParseJson(R"({"b": 1, "a": {"c": []}})", kDepth).dump(), R"({"b":1,"a":{"c":[]}})");
  EXPECT_THAT([&] { ParseJson(Nested(kDepth + 2), kDepth); },
              ThrowsMessage<std::runtime_error>(HasSubstr("nested too deeply")));
  EXPECT_THROW(ParseJson(R"({"a": [1, 2)", kDepth), Json::parse_error);
}

}  // namespace
}  // namespace zambro
