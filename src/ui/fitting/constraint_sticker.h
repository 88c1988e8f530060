// Fits a scroll view into the area between two markers.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/base/enum_names.h"
#include "platform/scene/scene_object.h"

namespace zambro {

class M3SVSettings;

class ConstraintSticker final : public Component {
  ZAMBRO_TYPE(ConstraintSticker, Component)

 public:
  // The low four bits give the axis, and whether a page is as large as the design size.
  enum class Constraint : int32_t {
    None = 0,
    Horizontal = 1,
    Vertical = 2,
    HorizontalFit = 3,
    VerticalFit = 4,
    VerticalBottom = 0x102,
    VerticalBottomFit = 0x104,
    HorizontalCenter = 0x10001,
    VerticalCenter = 0x10002,
    HorizontalCenterFit = 0x10003,
    VerticalCenterFit = 0x10004,
    VerticalBottomCenterFit = 0x10104,
  };

  // Where the parts of a scroll view go.
  struct Layout {
    Vec2 dragBoxSize{};
    Vec3 tabBarPosition{};
    glm::ivec2 tabBarSize{};
    Vec3 gridPosition{};
  };

  // None for a constraint without an axis.
  std::optional<Layout> LayOut(int rawWidth, int rawHeight, Constraint constraint) const;

  // Both need the M3SVSettings on its object. The first measures the markers, and then hides them.
  void DoSticker();
  void SetConstraintScroll(int rawWidth, int rawHeight, Constraint constraint);

  void VisitFields(FieldVisitor& field) override;

 private:
  void OnCreate() override;

  Ref<SceneObject> kTopPosition;
  Ref<SceneObject> kBottomPosition;
  int kDesignedSpacing = 210;
  Constraint kConstraint = Constraint::None;
  Ref<SceneObject> widgetContainer;  // Holds the StretchedSticker.
  Ref<M3SVSettings> mSvSettings;
};
ZAMBRO_ENUM_NAMES(ConstraintSticker::Constraint, None, Horizontal, Vertical, HorizontalFit, VerticalFit,
                  VerticalBottom, VerticalBottomFit, HorizontalCenter, VerticalCenter, HorizontalCenterFit,
                  VerticalCenterFit, VerticalBottomCenterFit)

}  // namespace zambro
