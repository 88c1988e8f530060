// The services' components live each on a scene object of their own, below the application's.
#pragma once

#include <string>

#include "core/app/game_app.h"
#include "platform/scene/scene_object.h"

namespace zambro {

// The object is named after the class.
template <class Manager>
Ref<Manager> CreateManager() {
  const std::string name(Manager::StaticType().name);
  return SceneObject::Create(name, GameApp::GetGameObject())->template AddComponent<Manager>();
}

}  // namespace zambro
