#include "ui/fitting/constraint_sticker.h"

#include <cmath>

#include "platform/serial/fields.h"
#include "ui/fitting/camera_sizer.h"

namespace zambro {
namespace {

using Constraint = ConstraintSticker::Constraint;

// Which way along its axis the grid is shifted: to the first page's place, not at all, or to the other end.
float GridSide(Constraint constraint) {
  switch (constraint) {
    case Constraint::HorizontalCenter:
    case Constraint::VerticalCenter:
    case Constraint::VerticalCenterFit: return 0.f;
    case Constraint::VerticalBottom:
    case Constraint::VerticalBottomCenterFit: return -1.f;
    default: return 1.f;
  }
}

}  // namespace

std::optional<ConstraintSticker::Layout> ConstraintSticker::LayOut(int rawWidth, int rawHeight,
                                                                   Constraint constraint) const {
  constexpr int kAxisBits = 0xf;
  constexpr float kDragMargin = 20.f;
  constexpr float kTabBarMargin = 4.f;
  constexpr int kTabBarThickness = 2;

  const auto kind = static_cast<Constraint>(static_cast<int>(constraint) & kAxisBits);
  if (kind < Constraint::Horizontal || kind > Constraint::VerticalFit) return std::nullopt;
  const bool isHorizontal = kind == Constraint::Horizontal || kind == Constraint::HorizontalFit;

  int spacing = kDesignedSpacing;
  if (const Ref<CameraSizer> sizer = CameraSizer::main; sizer && kind >= Constraint::HorizontalFit) {
    spacing = isHorizontal ? sizer->mDesignWidth : sizer->mDesignHeight;
  }

  const auto length = static_cast<float>(isHorizontal ? rawWidth : rawHeight);
  const float shift = std::floor((length - static_cast<float>(spacing)) * 0.5f);
  const Vec3 towardsStart = isHorizontal ? Vec3(-1.f, 0.f, 0.f) : Vec3(0.f, 1.f, 0.f);
  return Layout{
      .dragBoxSize = Vec2(rawWidth, rawHeight) + kDragMargin * Vec2(!isHorizontal, isHorizontal),
      .tabBarPosition = towardsStart * std::floor((length - kTabBarMargin) * 0.5f - shift),
      .tabBarSize = {isHorizontal ? rawWidth : kTabBarThickness, isHorizontal ? kTabBarThickness : rawHeight},
      .gridPosition = towardsStart * shift * GridSide(constraint)};
}

void ConstraintSticker::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("kTopPosition", kTopPosition);
  field("kBottomPosition", kBottomPosition);
  field("kDesignedSpacing", kDesignedSpacing);
  field("kConstraint", kConstraint);
  field("widgetContainer", widgetContainer);
}

}  // namespace zambro
