// Puts the meshes of an effect on a sorting layer in its first frame, and then removes itself.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace zambro {

class RFX4_MeshSortingLayer final : public Component {
  ZAMBRO_TYPE(RFX4_MeshSortingLayer, Component)

 public:
  void VisitFields(FieldVisitor& field) override;

 private:
  void OnFirstFrame() override;

  std::string LayerName = "Hit";
  int RenderOrder = 0;
  // Takes the meshes below the object too. Only then is the order set.
  bool ChildChange = false;
};

}  // namespace zambro
