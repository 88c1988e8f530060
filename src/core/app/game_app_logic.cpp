#include "core/app/game_app_logic.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/device/clock.h"

namespace zambro {

RandomGenerator& GameAppLogic::Random() {
  static RandomGenerator generator(clocks::Seed());
  return generator;
}

int32_t GameAppLogic::Next(int32_t max) {
  if (max < 0) throw std::out_of_range("a random number cannot be drawn below a negative bound");
  return Random().Range(0, max);
}

float GameAppLogic::NextFloat() {
  // Only as many bits as a float holds, or rounding could make it 1.
  constexpr int kBits = std::numeric_limits<float>::digits;
  return std::ldexp(static_cast<float>(Random().NextBits() >> (32 - kBits)), -kBits);
}

}  // namespace zambro
