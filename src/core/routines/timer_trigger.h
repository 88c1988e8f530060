// Calls back again and again, after intervals of game time drawn from a range.
#pragma once

#include <string>

#include "platform/base/callback.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace zambro {

class TimerTrigger : public Component {
  ZAMBRO_TYPE(TimerTrigger, Component)

 public:
  using OnTriggered = Callback<>;

  // The range is the shortest and the longest interval, in seconds.
  void Initialize(std::string name, Vec2 range, OnTriggered callback);
  // Starts a new interval.
  void SetInterval();
  const std::string& GetName() const { return mTimerName; }

  void VisitFields(FieldVisitor& field) override;

 protected:
  void OnEnable() override { SetInterval(); }
  void OnFrame() override;

 private:
  Vec2 mIntervalRange{2.f, 5.f};
  std::string mTimerName;
  float mInterval = 0.f;
  float mTimePassed = 0.f;
  OnTriggered mEventOnTriggered;
};

}  // namespace zambro
