/*
 * Goes round a manager's pools without end, one pool at a time and one step a frame, with a rest
 * between pools.
 */
#include "resources/pools/idle_sweep.h"

#include <algorithm>

#include "core/app/scene_load.h"
#include "platform/base/math.h"
#include "platform/device/clock.h"

namespace zambro {
namespace {

constexpr float kNoPoolsSeconds = 30.f;
constexpr float kRoundSeconds = 60.f;
constexpr float kShortestPauseSeconds = 1.f;
constexpr float kLongestPauseSeconds = 10.f;

float PauseBetween(size_t poolCount) {
  // Three pools give 60 / 3 = 20, cut to 10 seconds; twelve give 5; from sixty on it stays at 1.
  return std::clamp(kRoundSeconds / static_cast<float>(poolCount), kShortestPauseSeconds,
                    kLongestPauseSeconds);
}

}  // namespace

Routine CheckIdle(std::function<size_t()> poolCount,
                  std::function<int32_t(size_t pool, int32_t index)> step) {
  while (poolCount() == 0) co_yield Seconds{kNoPoolsSeconds};

  for (size_t pool = 0;; pool = (pool + 1) % poolCount()) {
    int32_t index = 0;
    // A pool whose turn is broken off here starts again from index 0 in the next round.
    while (!SceneLoad::GetIsAssetUnsafe()) {
      index = step(pool, index);
      if (index == kSweepFinished) break;
      co_yield NextFrame{};
    }
    co_yield Seconds{PauseBetween(poolCount())};
  }
}

// The wrapping difference stays right when the tick count overflows.
bool IsIdle(int32_t tick, int32_t life) { return WrappingSub(clocks::TickCount(), tick) > life; }

}  // namespace zambro
