#include "core/routines/every_trigger.h"

#include <algorithm>

#include "platform/base/math.h"
#include "platform/device/clock.h"

namespace zambro {

EveryTrigger::EveryTrigger(float interval) : mInterval(interval), mLastMoment(clocks::GameTime()) {}

bool EveryTrigger::IsTriggered() {
  mTickCount = 0;
  const float now = clocks::GameTime();
  if (now < mLastMoment + mInterval) return false;
  // Rounding can leave the quotient just short of 1 at the very moment that is due.
  if (mInterval > 0.f) mTickCount = std::max(ToInt((now - mLastMoment) / mInterval) - 1, 0);
  mLastMoment += mInterval;
  return true;
}

void EveryTrigger::SetIsTriggered(bool triggered) {
  if (triggered) mLastMoment -= mInterval;
}

}  // namespace zambro
