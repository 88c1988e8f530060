/*
 * Passes an object's frame callbacks on to two script functions; their errors leave as exceptions
 * for the engine to log.
 */
#include "core/app/update_component.h"

#include "scripting/script_api.h"

namespace zambro {

Ref<UpdateComponent> UpdateComponent::CheckArg(SceneObject& obj) {
  return obj.GetOrAddComponent<UpdateComponent>();
}

void UpdateComponent::OnFrame() { CallOrThrow(fnUpdate); }

void UpdateComponent::OnLateFrame() { CallOrThrow(fnInterface); }

}  // namespace zambro
