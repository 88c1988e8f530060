// Keeps assets loaded for as long as a template or its instance exists.
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/serial/fields.h"

namespace zambro {

class NGUISasRefList final : public Component {
  ZAMBRO_TYPE(NGUISasRefList, Component)

 public:
  void VisitFields(FieldVisitor& field) override {
    Base::VisitFields(field);
    field("assets", assets);
  }

 private:
  std::vector<AssetPtr<Asset>> assets;
};

}  // namespace zambro
