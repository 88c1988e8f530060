// The routine with which a manager goes round its pools, letting go of what has been idle.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/routines/routine.h"

namespace zambro {

inline constexpr int32_t kSweepFinished = -1;

// `step` works on one pool from a position on, and returns where to go on in the next frame or
// kSweepFinished. Start the routine on the manager that the two functions use.
Routine CheckIdle(std::function<size_t()> poolCount, std::function<int32_t(size_t pool, int32_t index)> step);

// Whether more than `life` milliseconds have passed since `tick`.
bool IsIdle(int32_t tick, int32_t life);

}  // namespace zambro
