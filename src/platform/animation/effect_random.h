// Chance for what is only seen, kept apart so that effects never shift the game's own seeded sequence.
#pragma once

#include "platform/device/clock.h"
#include "platform/device/random.h"

namespace zambro {

inline RandomGenerator& EffectRandom() {
  static RandomGenerator generator(~uint64_t{clocks::Seed()});
  return generator;
}

}  // namespace zambro
