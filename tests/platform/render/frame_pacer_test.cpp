#include "platform/render/frame_pacer.h"

#include <string_view>
#include <utility>

#include <gmock/gmock.h>

namespace zambro::test {
namespace {

// As drivers write their versions: a desktop context that lacks the extension still has fences from 3.2 on.
TEST(FramePacerTest, FindsCoreFencesFromTheContextsVersion) {
  constexpr std::pair<std::string_view, bool> kCases[] = {
      {"4.5 (Compatibility Profile) Mesa 24.0.5", true},
      {"3.2.0 NVIDIA 535.104", true},
      {"3.3 (Core Profile) Mesa 24.0.5", true},
      {"3.1 Mesa 21.0", false},
      {"2.1 Mesa 24.0.5", false},
      {"OpenGL ES 3.0 Mesa 24.0.5", true},
      {"OpenGL ES 2.0 Mesa 24.0.5", false},
      {"OpenGL ES-CM 1.1 Mesa", false},
      {"", false},
      {"garbled", false},
  };
  for (const auto& [version, hasFences] : kCases) EXPECT_EQ(HasCoreFences(version), hasFences) << version;
}

}  // namespace
}  // namespace zambro::test
