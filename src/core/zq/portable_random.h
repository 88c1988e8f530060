// A small generator whose sequence a server can reproduce. It is never seeded from the clock.
#pragma once

#include <cstdint>

namespace zambro {

class zq_rand {
 public:
  static inline uint32_t g_next = 1;

  static void g_srand(uint32_t seed) { g_next = seed; }
  static uint32_t g_seed() { return g_next; }

  // The second argument is a span, not an end. An integer span of 0 stands for 32768.
  static int32_t g_rand(int32_t min, int32_t span);
  static float g_rand(float min, float span);
  // By another recurrence, from `min` up to `max`.
  static int32_t g_rand2(int32_t min, int32_t max);
  // Draws `a` from 1 to 10000, and returns it as a share of that.
  static float g_rand_10kf(int32_t& a);
  // From -range, or from 0, up to but without `range`.
  static float g_float_range(float range);
  static float g_float0(float range);
};

}  // namespace zambro
