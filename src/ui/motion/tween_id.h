// Gives a scene object a tween id of its own, by which a new animation ends the one before it.
#pragma once

#include <string>

#include "platform/device/random.h"
#include "platform/scene/scene_object.h"

namespace zambro {

class StringIdForTweenerComponent final : public Component {
  ZAMBRO_TYPE(StringIdForTweenerComponent, Component)

 public:
  static Ref<StringIdForTweenerComponent> CheckArg(Ref<SceneObject> object) {
    return object->GetOrAddComponent<StringIdForTweenerComponent>();
  }
  static std::string Generate() { return rng::UniqueId(); }

  const std::string StringIdForTweener = Generate();
};

inline const std::string& TweenIdOf(Ref<SceneObject> object) {
  return StringIdForTweenerComponent::CheckArg(object)->StringIdForTweener;
}

}  // namespace zambro
