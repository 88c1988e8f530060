/*
 * Adds up frame time and calls back once it exceeds an interval drawn at random.
 */
#include "core/routines/timer_trigger.h"

#include <utility>

#include "platform/device/clock.h"
#include "platform/device/random.h"
#include "platform/serial/fields.h"

namespace zambro {

void TimerTrigger::Initialize(std::string name, Vec2 range, OnTriggered callback) {
  mTimerName = std::move(name);
  mIntervalRange = range;
  mEventOnTriggered = std::move(callback);
  SetInterval();
}

void TimerTrigger::SetInterval() {
  mTimePassed = 0.f;
  mInterval = rng::Range(mIntervalRange.x, mIntervalRange.y);
}

void TimerTrigger::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("mIntervalRange", mIntervalRange);
  field("mTimerName", mTimerName);
}

void TimerTrigger::OnFrame() {
  mTimePassed += clocks::DeltaTime();
  if (mTimePassed <= mInterval) return;
  mEventOnTriggered();
  // The surplus is dropped: after 2.3 seconds on an interval of 2, the next count starts at 0, not
  // 0.3, so a long frame calls back once.
  SetInterval();
}

}  // namespace zambro
