#include "core/util/fp_math.h"

#include <cmath>
#include <numbers>

namespace zambro {
namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kFullTurn = 360.f;

float ToRadians(float degrees) { return degrees * std::numbers::pi_v<float> / (kFullTurn / 2); }

float Cut(float value, float factor) { return std::trunc(value * factor) / factor; }

}  // namespace

float FPMath::GetAngle(float x, float y) {
  const float bearing = kFullTurn / 4 - std::atan2(y, x) * kDegreesPerRadian;
  return GetFloat2(std::fmod(bearing + kFullTurn, kFullTurn));
}

float FPMath::Sin(float degrees) { return std::sin(ToRadians(degrees)); }
float FPMath::Cos(float degrees) { return std::cos(ToRadians(degrees)); }

Vec3 FPMath::GetDirection(float radians) { return {std::sin(radians), 0.f, std::cos(radians)}; }

float FPMath::GetFloat1(float f) { return Cut(f, 10.f); }
float FPMath::GetFloat2(float f) { return Cut(f, 100.f); }
float FPMath::GetFloat3(float f) { return Cut(f, 1000.f); }

}  // namespace zambro
