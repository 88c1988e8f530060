// Where the desktop's stand-ins for the phone's services do their work: never in the frame of the call that
// asked for it, as the phone's own answers come in a later frame too.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "platform/scene/component.h"

namespace zambro {

class StandInHost final : public Component {
  ZAMBRO_TYPE(StandInHost, Component)

 public:
  // On an object of its own, made when it is first needed and again after the scene has been cleared.
  static StandInHost& Get();

  // In the next frame at the earliest, in the order given.
  void Later(std::function<void()> work);

 private:
  struct Errand {
    int32_t askedInFrame = 0;
    std::function<void()> work;
  };

  void OnFrame() override;

  std::deque<Errand> mErrands;
};

// Waits for that much real time, so that a game whose time stands still meanwhile does not wait for ever.
Until RealSeconds(float seconds);

}  // namespace zambro
