// The waits of scripted routines, which poll them once a frame.
#pragma once

#include <cstdint>

#include "platform/base/math.h"
#include "platform/device/clock.h"

namespace zambro {

class YieldObject {
 public:
  virtual ~YieldObject() = default;

  virtual bool isDone() const = 0;
};

class YOWaitSeconds : public YieldObject {
 public:
  YOWaitSeconds() = default;
  // Ends that many seconds from now, cut to whole milliseconds.
  explicit YOWaitSeconds(float seconds)
      : tick(WrappingAdd(clocks::TickCountSinceStart(), ToInt(seconds * 1000.f))) {}

  bool isDone() const override { return WrappingSub(clocks::TickCountSinceStart(), tick) >= 0; }

  // The deadline, on the application's millisecond clock.
  int32_t tick = 0;
};

}  // namespace zambro
