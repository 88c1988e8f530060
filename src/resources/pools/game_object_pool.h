// A pool of empty scene objects, without limit or expiry.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace zambro {

class GameObjectPool final : public Component {
  ZAMBRO_TYPE(GameObjectPool, Component)

 public:
  static inline Ref<GameObjectPool> mInstance;

  static void Init();

  // Active and at the top level.
  static Ref<SceneObject> Spawn(std::string name);
  static void DeSpawn(Ref<SceneObject> obj);

 private:
  std::vector<Ref<SceneObject>> mPool;
};

}  // namespace zambro
