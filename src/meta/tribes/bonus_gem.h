// Marks a building whose bonus gem waits to be collected.
#pragma once

#include <cstdint>

#include "platform/scene/scene_object.h"
#include "platform/serial/fields.h"

namespace zambro {

class BounsGemComponent final : public Component {
  ZAMBRO_TYPE(BounsGemComponent, Component)

 public:
  // The object's component, added when it has none.
  static Ref<BounsGemComponent> CheckArg(Ref<SceneObject> SelfInstance) {
    return SelfInstance->GetOrAddComponent<BounsGemComponent>();
  }

  int32_t BounsGem() const { return mBounsGem; }
  void SetBounsGem(int32_t bounsGem) { mBounsGem = bounsGem; }

  void VisitFields(FieldVisitor& field) override {
    Base::VisitFields(field);
    field("BounsGem", mBounsGem);
  }

 private:
  // 1 or more while the gem waits.
  int32_t mBounsGem = 0;
};

}  // namespace zambro
