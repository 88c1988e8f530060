// Numbers that scripts and screens hang on objects. CheckArg adds the component when the object has none.
#pragma once

#include <cstdint>

#include "platform/scene/scene_object.h"
#include "platform/serial/fields.h"

namespace zambro {

class GameIndexComponent final : public Component {
  ZAMBRO_TYPE(GameIndexComponent, Component)

 public:
  static Ref<GameIndexComponent> CheckArg(Ref<SceneObject> object) {
    return object->GetOrAddComponent<GameIndexComponent>();
  }

  void VisitFields(FieldVisitor& field) override {
    Base::VisitFields(field);
    field("gameId", gameId);
  }

  int32_t gameId = 0;
};

class BuildIdComponent final : public Component {
  ZAMBRO_TYPE(BuildIdComponent, Component)

 public:
  static Ref<BuildIdComponent> CheckArg(Ref<SceneObject> object) {
    return object->GetOrAddComponent<BuildIdComponent>();
  }

  void VisitFields(FieldVisitor& field) override {
    Base::VisitFields(field);
    field("IdUpgrade", IdUpgrade);
    field("mScrollCtrl", mScrollCtrl);
  }

  // The building's id with its level.
  int32_t IdUpgrade = 0;
  // The scroll holder that the building belongs to.
  Ref<SceneObject> mScrollCtrl;
};

}  // namespace zambro
