/*
 * Works out the spacing of a pager's slots from a reference size, which fitted sides scale by the
 * design size in CameraSizer::main.
 */
#include "ui/scroll/curve_sizer.h"

#include <algorithm>

#include "platform/serial/fields.h"
#include "ui/fitting/camera_sizer.h"

namespace zambro {

int IScrollCurveSizer::Calculate(Z3OVScrollEndless::Side pagedSide) const {
  using enum Z3OVScrollEndless::Side;
  constexpr float kDesignMargin = 4.f;

  const int reference =
      pagedSide == Horizontal || pagedSide == HorizontalFit ? ReferenceWidth : ReferenceHeight;
  const bool isFitted = pagedSide == HorizontalFit || pagedSide == VerticalBottomFit;
  const Ref<CameraSizer> sizer = CameraSizer::main;
  // Without a sizer there is no design size, and a zero reference would be a divisor below, so the
  // reference is returned unscaled.
  if (!isFitted || !sizer || ReferenceWidth == 0 || ReferenceHeight == 0) return reference;

  const Vec2 design = Vec2(sizer->mDesignWidth, sizer->mDesignHeight) + kDesignMargin;
  const Vec2 ratio = design / Vec2(ReferenceWidth, ReferenceHeight);
  // With design 724 by 1284, margin included, and reference 720 by 1280, the factor is 1284 /
  // 1280, and a width of 720 becomes 722.
  const float factor = design.y > static_cast<float>(ReferenceHeight) ? ratio.y : std::max(ratio.x, ratio.y);
  return FloorToInt(factor * static_cast<float>(reference));
}

void IScrollCurveSizer::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("ReferenceWidth", ReferenceWidth);
  field("ReferenceHeight", ReferenceHeight);
  field("MaxScale", MaxScale);
  field("MinScale", MinScale);
}

}  // namespace zambro
