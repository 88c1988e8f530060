/*
 * Switches objects on and off, and can wake a whole subtree whose children were switched off one
 * by one.
 */
#include "ui/frames/activation.h"

#include <algorithm>

namespace zambro {

void M5UITools::SetActive(Ref<SceneObject> object, bool state, bool compatibilityMode) {
  if (!object) return;
  if (state) {
    Activate(object->GetTransform(), compatibilityMode);
  } else {
    Deactivate(object->GetTransform());
  }
}

void M5UITools::Activate(Transform& transform, bool compatibilityMode) {
  transform.Owner().SetActive(true);
  if (!compatibilityMode) return;
  const std::vector<Ref<SceneObject>> children = transform.Owner().Children();
  // One active child is enough to leave this level as it is, so a deliberate choice among siblings
  // survives.
  if (std::ranges::any_of(children, [](Ref<SceneObject> child) { return child->IsActiveSelf(); })) return;
  for (const Ref<SceneObject> child : children) SetActive(child, true);
}

}  // namespace zambro
