// Takes the design size, by which the screens lay themselves out, from two markers.
#pragma once

#include "platform/scene/scene_object.h"

namespace zambro {

class CameraSizer final : public Component {
  ZAMBRO_TYPE(CameraSizer, Component)

 public:
  // The one created last, while it exists.
  static inline Ref<CameraSizer> main;

  void DoSticker();

  void VisitFields(FieldVisitor& field) override;

  int mDesignWidth = 2;
  // Always even.
  int mDesignHeight = 2;

 private:
  void OnCreate() override;

  Ref<SceneObject> Container;  // Holds the StretchedSticker.
  Ref<SceneObject> topPosition;
  Ref<SceneObject> bottomPosition;
};

}  // namespace zambro
