// The queue's item that plays particles along a brick. The board does not wait for it.
#pragma once

#include "board_view/queue/animation_queue.h"
#include "platform/base/math.h"

namespace zambro {

class AnimationItemPlayEffect final : public AnimationItemManager::AnimationItem {
 public:
  void PlayAnimation() override;

  // Its effect type chooses the effect.
  AnimationItemDescr mItemDescr;
  // The brick's place in the world, and its length in cells.
  Vec3 mEffectPosition{};
  float mEffectWidth = 1.f;

 private:
  void PlayRowDestroy() const;
  void PlayElectricGround() const;
};

}  // namespace zambro
