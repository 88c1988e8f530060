/*
 * Fits a scroll view, its drag box, its tab bar and its grid to the span between two markers.
 * OnCreate hooks DoSticker to the container's StretchedSticker, so the markers are measured after
 * stretching. DoSticker passes the span to SetConstraintScroll, which has LayOut compute the sizes
 * and positions and then applies them to the objects named in the M3SVSettings of the same owner.
 */
#include "ui/fitting/constraint_sticker.h"

#include <cmath>

#include "platform/input/collider.h"
#include "platform/serial/fields.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/widget.h"
#include "ui/fitting/camera_sizer.h"
#include "ui/fitting/markers.h"
#include "ui/fitting/stretched_sticker.h"
#include "ui/scroll/scroll_settings.h"
#include "ui/scroll/scroll_view.h"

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
    // Catches each value not named above, so a new constraint gets the first page's place unless
    // it is added here.
    default: return 1.f;
  }
}

}  // namespace

void ConstraintSticker::OnCreate() {
  mSvSettings = GetComponent<M3SVSettings>();
  if (const Ref<StretchedSticker> sticker = StretchedSticker::On(widgetContainer)) {
    sticker->AddOnAfterStretched({this, [this] { DoSticker(); }}, sticker->runOnlyOnce);
  }
}

void ConstraintSticker::DoSticker() {
  if (!mSvSettings || !kTopPosition || !kBottomPosition) return;
  const glm::ivec2 span = markers::Span(GetTransform(), *kTopPosition, *kBottomPosition);
  if (mSvSettings->TopSticker) {
    mSvSettings->SetGridPosition({markers::Middle(GetTransform(), *kTopPosition, *kBottomPosition), 0.f});
  }
  SetConstraintScroll(span.x, span.y, kConstraint);
  kTopPosition->SetActive(false);
  kBottomPosition->SetActive(false);
}

void ConstraintSticker::SetConstraintScroll(int rawWidth, int rawHeight, Constraint constraint) {
  if (!mSvSettings || !mSvSettings->TabGrid) return;
  Transform& grid = *mSvSettings->TabGrid;
  const Ref<Z3OVScrollView> view = Z3OVScrollView::At(grid.Owner());
  const std::optional<Layout> layout = LayOut(rawWidth, rawHeight, constraint);
  // Both are settled before anything is moved, so a missing view or an unknown kind leaves this
  // method without effect.
  if (!view || !layout) return;

  if (const Ref<Panel> panel = view->GetPanel()) panel->SetBaseClipRegion(Vec4(0, 0, rawWidth, rawHeight));
  if (mSvSettings->dragInst) mSvSettings->dragInst->SetSize(layout->dragBoxSize);
  if (const Ref<Widget> bar = mSvSettings->TabBarIn) {
    bar->GetTransform().SetLocalPosition(layout->tabBarPosition);
    bar->SetDimensions(layout->tabBarSize.x, layout->tabBarSize.y);
  }
  grid.SetLocalScale(Vec3(1.f));
  grid.SetLocalPosition(layout->gridPosition);
  // The view is told last, when the scale and position of the grid are final.
  view->SaveBasePosition();
  view->InvalidateBounds();
}

std::optional<ConstraintSticker::Layout> ConstraintSticker::LayOut(int rawWidth, int rawHeight,
                                                                   Constraint constraint) const {
  constexpr int kAxisBits = 0xf;
  constexpr float kDragMargin = 20.f;
  constexpr float kTabBarMargin = 4.f;
  constexpr int kTabBarThickness = 2;

  // The low four bits hold the kind, which decides the axis and the spacing. GridSide gets the
  // whole value, because the side is lost in this mask.
  const auto kind = static_cast<Constraint>(static_cast<int>(constraint) & kAxisBits);
  if (kind < Constraint::Horizontal || kind > Constraint::VerticalFit) return std::nullopt;
  const bool isHorizontal = kind == Constraint::Horizontal || kind == Constraint::HorizontalFit;

  int spacing = kDesignedSpacing;
  // Kinds from HorizontalFit upwards take their spacing from the design size. The others keep
  // kDesignedSpacing, as does a fit kind while no CameraSizer exists.
  if (const Ref<CameraSizer> sizer = CameraSizer::main; sizer && kind >= Constraint::HorizontalFit) {
    spacing = isHorizontal ? sizer->mDesignWidth : sizer->mDesignHeight;
  }

  const auto length = static_cast<float>(isHorizontal ? rawWidth : rawHeight);
  // Half of what the span has beyond the spacing: 1000 against 640 gives 180. A shorter span gives
  // a negative shift, and floor rounds it down, so 639 against 640 gives -1.
  const float shift = std::floor((length - static_cast<float>(spacing)) * 0.5f);
  const Vec3 towardsStart = isHorizontal ? Vec3(-1.f, 0.f, 0.f) : Vec3(0.f, 1.f, 0.f);
  // For a vertical length of 1000 and a shift of 180, the tab bar goes to y = 498 - 180 = 318, and
  // the grid to 180, 0 or -180 by its side. The bools in the drag box count as 0 or 1, which puts
  // the margin on the cross axis: a horizontal 640 by 200 becomes 640 by 220.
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
