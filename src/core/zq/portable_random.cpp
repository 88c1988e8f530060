#include "core/zq/portable_random.h"

#include "platform/base/math.h"

namespace zambro {
namespace {

constexpr int32_t kDraws = 32768;
constexpr int32_t kHalfOfDraws = kDraws / 2;
constexpr uint32_t kSecondModulus = 233280;
constexpr int32_t kTenThousand = 10000;

}  // namespace

int32_t zq_rand::g_rand(int32_t min, int32_t span) {
  g_next = g_next * 1103515245U + 12345U;
  const auto draw = static_cast<int32_t>((g_next >> 16) % kDraws);
  return WrappingAdd(min, span != 0 ? draw % span : draw);
}

float zq_rand::g_rand(float min, float span) {
  if (span == 0.f) return min;
  return static_cast<float>(g_rand(CeilToInt(min * kDraws / span), kDraws)) * span / kDraws;
}

int32_t zq_rand::g_rand2(int32_t min, int32_t max) {
  g_next = (g_next * 9301U + 49297U) % kSecondModulus;
  const auto share = static_cast<float>(static_cast<double>(g_next) / kSecondModulus);
  return ToInt(static_cast<float>(WrappingSub(max, min)) * share + static_cast<float>(min));
}

float zq_rand::g_rand_10kf(int32_t& a) {
  a = g_rand(1, kTenThousand);
  return static_cast<float>(a) / kTenThousand;
}

float zq_rand::g_float_range(float range) {
  return static_cast<float>(g_rand(0, kDraws) - kHalfOfDraws) * range / kHalfOfDraws;
}

float zq_rand::g_float0(float range) { return static_cast<float>(g_rand(0, kDraws)) * range / kDraws; }

}  // namespace zambro
