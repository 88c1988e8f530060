// Plays a hint on a brick: it wiggles, an arrow points the way, and a shadow marks where it would land.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/math.h"
#include "platform/device/random.h"
#include "platform/scene/component.h"
#include "resources/pools/prefab_pool_extensions.h"

namespace zambro {

class TimerTrigger;

class BrickSuggestCtrl final : public Component {
  ZAMBRO_TYPE(BrickSuggestCtrl, Component)

 public:
  // The direction is in cells, negative to the left. Nothing while a hint is playing.
  void ShowAnimation(int32_t direction, int32_t BrickLength);
  // Puts the brick back.
  void EndAnimation();
  bool IsPlaying() const { return mIsOn; }

 private:
  void OnDisable() override { EndAnimation(); }

  void TweenInitializer();
  void MakeDestinationShadow(int32_t index);
  void MakeArrow(int32_t BrickLength);
  float Sign() const { return mDirection > 0 ? 1.f : -1.f; }

  bool mIsOn = false;
  int32_t mDirection = 0;
  // Where the brick rests, under its parent.
  Vec3 mFirstPos{};
  // Empty for what could not be spawned.
  std::optional<PooledUse> mDestinationShadow;
  std::optional<PooledUse> mArrow;
  Ref<TimerTrigger> mTimer;
  const std::string StringIdForMove = rng::UniqueId();
};

}  // namespace zambro
