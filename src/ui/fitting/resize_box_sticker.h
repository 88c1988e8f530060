// Makes its object's widget, and its touch box, cover the measured screen.
#pragma once

#include "platform/scene/scene_object.h"

namespace zambro {

class ResizeBoxSticker final : public Component {
  ZAMBRO_TYPE(ResizeBoxSticker, Component)

 public:
  void DoSticker();

  void VisitFields(FieldVisitor& field) override;

 private:
  void OnCreate() override;

  Ref<SceneObject> widgetContainer;  // Holds the StretchedSticker.
  bool autoResizeBoxCollider = false;
  Vec2 borderPadding{0.f};  // Taken off the size.
};

}  // namespace zambro
