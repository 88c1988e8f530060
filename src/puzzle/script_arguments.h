// What the puzzle's script functions share.
#pragma once

#include "platform/scene/scene_object.h"
#include "scripting/script_api.h"

namespace zambro {

// The argument is a scene object or any of its components. Null when there is no object, or it has no `T`.
template <class T>
Ref<T> GetComponentOfArgument(int index) {
  const Ref<SceneObject> object = Get<SceneObject>(index);
  return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace zambro
