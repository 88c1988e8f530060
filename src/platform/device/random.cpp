/*
 * Every draw of a generator comes down to NextBits, so the seed and the order of calls fix all
 * results. The shared generator is built on first use, and SetSeed overwrites it in place, so
 * references to it stay good. UniqueId stands apart from both.
 */
#include "platform/device/random.h"

#include <algorithm>
#include <cstdlib>
#include <random>

#include <fmt/format.h>

#include "platform/device/clock.h"

namespace zambro {
namespace {

constexpr int kFloatBits = 24;

}  // namespace

// SplitMix64: its whole state is one word, so every particle system can afford a generator of its own.
uint32_t RandomGenerator::NextBits() {
  uint64_t mixed = mState += 0x9E3779B97F4A7C15;
  mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
  mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
  return static_cast<uint32_t>((mixed ^ mixed >> 31) >> 32);
}

int32_t RandomGenerator::Range(int32_t min, int32_t max) {
  const uint64_t count = std::abs(int64_t{max} - min);
  // The top half of the 64-bit product scales 32 random bits to 0 up to count - 1. From 10 to 20,
  // bits of 0x80000000 give 5, so 15; from 20 to 10 they give 15 as well.
  const auto offset = static_cast<int64_t>(NextBits() * count >> 32);
  return static_cast<int32_t>(max > min ? min + offset : min - offset);
}

float RandomGenerator::Range(float min, float max) {
  // Rounding in the blend could land just past an end.
  return std::clamp(Lerp(min, max, Value()), std::min(min, max), std::max(min, max));
}

float RandomGenerator::Value() {
  // A float holds 24 bits exactly, and dividing by 2^24 - 1 lets all ones give exactly 1.
  return static_cast<float>(NextBits() >> (32 - kFloatBits)) / ((1 << kFloatBits) - 1);
}

Vec2 RandomGenerator::InsideUnitCircle() {
  while (true) {
    // Braces fix the order of the draws, x before y. Corner points are drawn again, which keeps
    // the spread even but makes the number of draws vary.
    const Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
    if (glm::dot(point, point) <= 1.f) return point;
  }
}

Vec3 RandomGenerator::InsideUnitSphere() {
  while (true) {
    const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
    if (glm::dot(point, point) <= 1.f) return point;
  }
}

namespace rng {

RandomGenerator& Shared() {
  static RandomGenerator generator(clocks::Seed());
  return generator;
}

void SetSeed(uint32_t seed) { Shared() = RandomGenerator(seed); }

std::string UniqueId() {
  std::random_device entropy;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

}  // namespace rng
}  // namespace zambro
