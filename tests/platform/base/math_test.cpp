/*
 * Checks number conversions at their limits and the way from Euler angles to a rotation and back.
 */
#include "platform/base/math.h"

#include <gtest/gtest.h>

namespace zambro {
namespace {

TEST(Math, ConversionsSaturateAndRoundHalvesToEven) {
  EXPECT_EQ(ToInt(-2.9), -2);
  EXPECT_EQ(ToInt(1e30), INT32_MAX);
  EXPECT_EQ(ToInt<int64_t>(-1e30), INT64_MIN);
  EXPECT_EQ(ToInt(std::nan("")), 0);
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundToInt(-3.5), -4);
}

TEST(Math, EulerAnglesComeBackFromTheirRotation) {
  // With x at 90, y and z turn about the same axis, so many triples give one rotation.
  for (const Vec3 angles : {Vec3{0, 0, 350}, Vec3{30, 200, 45}, Vec3{300, 10, 180}, Vec3{90, 40, 0}}) {
    EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.05f) << angles.x << " " << angles.y;
  }
}

}  // namespace
}  // namespace zambro
