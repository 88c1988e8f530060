/*
 * Turns the design size held by the main CameraSizer into a scale. The base class calls Prepare
 * once from its final OnCreate, and each subclass supplies its own formula there. Most pass the
 * result to ScaleObject, which records it and applies it to the transform.
 */
#include "ui/fitting/scale_controllers.h"

#include <algorithm>

#include "platform/widgets/widget.h"
#include "ui/fitting/camera_sizer.h"
#include "ui/fitting/markers.h"

namespace zambro {
namespace {

constexpr int kNarrowReferenceWidth = 640;
constexpr int kWideReferenceWidth = 720;

float Ratio(int a, int b) { return static_cast<float>(a) / static_cast<float>(b); }
int Scaled(int length, float scale) { return CeilToInt(scale * static_cast<float>(length)); }

}  // namespace

void ScaleController::OnCreate() {
  if (const Ref<CameraSizer> sizer = CameraSizer::main) Prepare(sizer->mDesignWidth, sizer->mDesignHeight);
}

void ScaleController::ScaleObject(float scale) {
  mCurrentScale = scale;
  GetTransform().SetLocalScale(Vec3(scale));
}

void Wide640Controller::Prepare(int designWidth, int /*designHeight*/) {
  constexpr float kLeastScale = 0.92f;
  // A design width of 680 gives 0.941, while 720 gives 0.889 and is held at 0.92. A width of zero
  // must not reach the division.
  if (designWidth > 0) ScaleObject(std::clamp(Ratio(kNarrowReferenceWidth, designWidth), kLeastScale, 1.f));
}

void TopBarController::Prepare(int designWidth, int /*designHeight*/) {
  ScaleObject(Ratio(designWidth, kNarrowReferenceWidth));
}

void ButtonDownCtrl::Prepare(int designWidth, int /*designHeight*/) {
  constexpr int kMargin = 4;
  ScaleObject(Ratio(designWidth - kMargin, kWideReferenceWidth));
}

void WideSpriteCtrl::Prepare(int designWidth, int /*designHeight*/) {
  // Only the widget's width changes, not the transform: at a design width of 720 the scale is
  // 1.125, and a width of 100 becomes 113, then the even 114.
  mCurrentScale = Ratio(designWidth, kNarrowReferenceWidth);
  const Ref<Widget> widget = GetComponent<Widget>();
  if (!widget) return;
  widget->SetAspectRule(AspectRule::Free);
  widget->SetDimensions(RoundUpToEven(Scaled(widget->Width(), mCurrentScale)), widget->Height());
}

void WideTribeController::Prepare(int designWidth, int designHeight) {
  const Ref<SceneObject> child = Owner().Find("BG");
  const Ref<Widget> background = child ? child->GetComponent<Widget>() : nullptr;
  if (!background || background->Width() <= 0 || background->Height() <= 0) return;

  // The larger ratio covers both sides. A 640 by 1136 background on a 720 by 1136 screen is scaled
  // by 1.125 to a height of 1278, and then raised by 71, half the excess.
  ScaleObject(std::max(Ratio(designWidth, background->Width()), Ratio(designHeight, background->Height())));
  const int rise = (Scaled(background->Height(), mCurrentScale) - designHeight) / 2;
  GetTransform().SetLocalPosition({0.f, rise, 0.f});
}

}  // namespace zambro
