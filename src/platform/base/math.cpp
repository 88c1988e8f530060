#include "platform/base/math.h"

namespace zambro {
namespace {

constexpr float kFullTurn = 360.f;
// With the x angle this close to a quarter turn, the y and z angles are no longer independent.
constexpr float kGimbalLockSine = 0.99999f;

float ToPositiveDegrees(float radians) {
  const float degrees = glm::degrees(radians);
  const float positive = degrees < 0.f ? degrees + kFullTurn : degrees;
  return positive >= kFullTurn || positive == 0.f ? 0.f : positive;
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, Vec3{0.f, 1.f, 0.f}) * glm::angleAxis(radians.x, Vec3{1.f, 0.f, 0.f}) *
         glm::angleAxis(radians.z, Vec3{0.f, 0.f, 1.f});
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float sineX = std::clamp(-m[2][1], -1.f, 1.f);
  const float x = ToPositiveDegrees(std::asin(sineX));
  if (std::abs(sineX) > kGimbalLockSine) return {x, ToPositiveDegrees(std::atan2(-m[0][2], m[0][0])), 0.f};
  return {x, ToPositiveDegrees(std::atan2(m[2][0], m[2][2])),
          ToPositiveDegrees(std::atan2(m[0][1], m[1][1]))};
}

}  // namespace zambro
