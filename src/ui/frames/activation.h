// Shows an object together with its children.
#pragma once

#include "platform/scene/scene_object.h"

namespace zambro {

class M5UITools {
 public:
  // Both take an object that is gone as inactive for good.
  static void SetActive(Ref<SceneObject> object, bool state, bool compatibilityMode = true);
  static bool GetActive(Ref<SceneObject> object) { return object && object->IsActiveInHierarchy(); }

  // In compatibility mode, children that are all switched off are switched on too, level by level.
  static void Activate(Transform& transform, bool compatibilityMode);
  static void Deactivate(Transform& transform) { transform.Owner().SetActive(false); }
};

}  // namespace zambro
