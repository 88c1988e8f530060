// On a template, it makes instances safe to hand back twice and to destroy behind the pool's back.
#pragma once

#include "platform/scene/component.h"
#include "resources/pools/prefab_pool_extensions.h"

namespace zambro {

class PrefabDestroyer final : public Component {
  ZAMBRO_TYPE(PrefabDestroyer, Component)

 public:
  // True while the instance is parked.
  bool mIsDestroy = false;

 private:
  void OnEnable() override { mIsDestroy = false; }
  void OnDestroy() override { PrefabPoolExtensions::GreenDestroyer(Owner()); }
};

}  // namespace zambro
