/*
 * Scales the object of an interface so that its active height in units fills two world units, on
 * creation and again in OnFrame, so a resized screen is followed.
 */
#include "platform/widgets/widget_root.h"

#include <algorithm>

#include "platform/render/screen.h"
#include "platform/serial/fields.h"
#include "platform/widgets/panel.h"

namespace zambro {
namespace {

constexpr float kScreenHeightInWorld = 2.f;

}  // namespace

int WidgetRoot::ActiveHeight() const {
  // With a least width of 720 on a 1080 by 2400 screen this gives 1600, which wins over a design
  // height of 1280.
  const float heightForWidth = static_cast<float>(mMinWidth) * screen::Size().y / screen::Size().x;
  // The 1 keeps FitToScreen from dividing by zero.
  return std::max({mHeight, RoundToInt(heightForWidth), 1});
}

float WidgetRoot::PixelSizeAdjustment() const {
  return static_cast<float>(ActiveHeight()) / screen::Size().y;
}

void WidgetRoot::OnCreate() {
  Owner().GetOrAddComponent<Panel>();
  FitToScreen();
}

void WidgetRoot::FitToScreen() {
  GetTransform().SetLocalScale(Vec3(kScreenHeightInWorld / static_cast<float>(ActiveHeight())));
}

void WidgetRoot::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("mHeight", mHeight);
  field("mMinWidth", mMinWidth);
}

}  // namespace zambro
