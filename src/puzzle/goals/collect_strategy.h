// How a goal item gets to its slot.
#pragma once

#include "platform/base/object.h"
#include "platform/routines/routine.h"

namespace zambro {

class CollectItemUi;
class GoalUi;

class ICollectStrategy {
 public:
  virtual ~ICollectStrategy() = default;

  // Ends when the item has arrived.
  virtual Routine CollectEnumerator(Ref<GoalUi> goalUi, Ref<CollectItemUi> collectItemUi) = 0;
};

// A short drop, after which the item curves to the slot by itself.
class SolidColorCollectStrategy final : public ICollectStrategy {
 public:
  // Seconds to the world unit.
  static constexpr float SPEED_EFFECT = 0.45f;

  Routine CollectEnumerator(Ref<GoalUi> goalUi, Ref<CollectItemUi> collectItemUi) override;
};

}  // namespace zambro
