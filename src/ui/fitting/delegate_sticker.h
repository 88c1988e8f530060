// Pins its object to a side or a corner of the measured screen, clear of notches and rounded corners.
#pragma once

#include "platform/base/enum_names.h"
#include "platform/scene/scene_object.h"

namespace zambro {

class DelegateSticker final : public Component {
  ZAMBRO_TYPE(DelegateSticker, Component)

 public:
  // None is the bottom left corner.
  enum class Side { None, Top, Bottom, Left, Right, Center, TopLeft, TopRight, BottomLeft, BottomRight };

  void DoSticker();

  void VisitFields(FieldVisitor& field) override;

 private:
  void OnCreate() override;

  bool applySafeArea = true;
  Ref<SceneObject> widgetContainer;  // Holds the StretchedSticker.
  Side side = Side::None;
  Vec2 borderPadding{0.f};  // Added to the position.
};
ZAMBRO_ENUM_NAMES(DelegateSticker::Side, None, Top, Bottom, Left, Right, Center, TopLeft, TopRight,
                  BottomLeft, BottomRight)

}  // namespace zambro
