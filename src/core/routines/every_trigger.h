// Polled to do something once every interval of game time.
#pragma once

#include <cstdint>

namespace zambro {

class EveryTrigger {
 public:
  explicit EveryTrigger(float interval);

  // Each true answer uses up one interval, so a late poll is answered true until it has caught up.
  bool IsTriggered();
  // True makes the next poll fire; false does nothing.
  void SetIsTriggered(bool triggered);

  // How many more intervals were overdue at the last poll.
  int32_t LateCount() const { return mTickCount; }
  bool IsLate() const { return LateCount() > 0; }

 private:
  float mInterval;
  float mLastMoment;
  int32_t mTickCount = 0;
};

}  // namespace zambro
