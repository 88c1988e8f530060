// Counts the label on its object up from 0 to a number.
#pragma once

#include <string>

#include "platform/device/random.h"
#include "platform/scene/component.h"

namespace zambro {

class NGUIDigitalRoll final : public Component {
  ZAMBRO_TYPE(NGUIDigitalRoll, Component)

 public:
  // Takes the place of a roll that is running.
  void ResetToBeginning(float num, float animationTime);

 private:
  const std::string GameObjectUniqueIDStr = rng::UniqueId();
};

}  // namespace zambro
