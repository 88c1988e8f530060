// Random numbers. A seed gives the same sequence on every machine.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/math.h"

namespace zambro {

class RandomGenerator {
 public:
  explicit RandomGenerator(uint64_t seed) : mState(seed) {}

  uint32_t NextBits();
  // From `min` up to but without `max`; `min` when they are equal. Swapped ends give (max, min].
  int32_t Range(int32_t min, int32_t max);
  // Both ends included.
  float Range(float min, float max);
  // 0 to 1, both included.
  float Value();
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();

 private:
  uint64_t mState;
};

// The game's shared generator, which starts from the clock source's seed. Main thread only.
namespace rng {

RandomGenerator& Shared();
void SetSeed(uint32_t seed);

inline int32_t Range(int32_t min, int32_t max) { return Shared().Range(min, max); }
inline float Range(float min, float max) { return Shared().Range(min, max); }
inline float Value() { return Shared().Value(); }
inline Vec2 InsideUnitCircle() { return Shared().InsideUnitCircle(); }
inline Vec3 InsideUnitSphere() { return Shared().InsideUnitSphere(); }

// 32 lower-case hexadecimal digits from the system's entropy, whatever the seed. Safe on any thread.
std::string UniqueId();

}  // namespace rng
}  // namespace zambro
