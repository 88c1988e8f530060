// Switches whether its object can be touched, through the collider that the object had when this was added.
#pragma once

#include "platform/input/collider.h"
#include "platform/scene/scene_object.h"

namespace zambro {

// The object's 3D box, or failing that its 2D box.
Ref<Collider> FindTouchBox(const SceneObject& object);

class InteractableComponent final : public Component {
  ZAMBRO_TYPE(InteractableComponent, Component)

 public:
  static Ref<InteractableComponent> CheckArg(Ref<SceneObject> object) {
    return object->GetOrAddComponent<InteractableComponent>();
  }

  // False without a collider.
  bool interactable() const;
  void SetInteractable(bool isInteractable);

 private:
  void OnCreate() override { mCollider = FindTouchBox(Owner()); }
  Ref<Collider> TouchBox() const;

  Ref<Collider> mCollider;
};

}  // namespace zambro
