#include "ui/widgets/interactable.h"

namespace zambro {

Ref<Collider> FindTouchBox(const SceneObject& object) {
  if (const Ref<BoxCollider> box = object.GetComponent<BoxCollider>()) return box;
  return object.GetComponent<BoxCollider2D>();
}

// On an object that is switched off, the component has not been created yet.
Ref<Collider> InteractableComponent::TouchBox() const {
  return IsCreated() ? mCollider : FindTouchBox(Owner());
}

bool InteractableComponent::interactable() const {
  const Ref<Collider> box = TouchBox();
  return box && box->IsEnabled();
}

void InteractableComponent::SetInteractable(bool isInteractable) {
  if (const Ref<Collider> box = TouchBox()) box->SetEnabled(isInteractable);
}

}  // namespace zambro
