// Sizes the picture on its object to the area between two markers.
#pragma once

#include <cstdint>

#include "platform/base/enum_names.h"
#include "platform/scene/scene_object.h"

namespace zambro {

class Widget;

class NGUIPhotoFill final : public Component {
  ZAMBRO_TYPE(NGUIPhotoFill, Component)

 public:
  enum class ScalingUI : uint8_t {
    None,
    Landscape,         // As wide as the area.
    Portrait,          // Stretched to the area's height, if it is shorter.
    PortraitFit,       // As wide as the area, and lowered on a tablet.
    PortraitFitShort,  // Covers the area.
  };

  void DoSticker();

  void VisitFields(FieldVisitor& field) override;

 private:
  void OnCreate() override;
  void Fill(Widget& picture, glm::ivec2 area);

  Ref<SceneObject> bottomPosition;
  Ref<SceneObject> topPosition;
  Ref<SceneObject> Container;  // Holds the StretchedSticker.
  ScalingUI scalingInt = ScalingUI::None;
  bool mIsIpad = false;
};
ZAMBRO_ENUM_NAMES(NGUIPhotoFill::ScalingUI, None, Landscape, Portrait, PortraitFit, PortraitFitShort)

}  // namespace zambro
