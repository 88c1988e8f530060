/*
 * Sizes a widget and its box collider from the StretchedSticker's measure, as soon as that exists
 * or at once if it already does. Both get the same size, so the touch area matches what is drawn.
 */
#include "ui/fitting/resize_box_sticker.h"

#include "platform/input/collider.h"
#include "platform/serial/fields.h"
#include "platform/widgets/widget.h"
#include "ui/fitting/stretched_sticker.h"

namespace zambro {

void ResizeBoxSticker::OnCreate() {
  if (const Ref<StretchedSticker> sticker = StretchedSticker::On(widgetContainer)) {
    sticker->WhenStretched({this, [this] { DoSticker(); }});
  }
}

void ResizeBoxSticker::DoSticker() {
  constexpr float kOverhang = 8.f;
  const Ref<StretchedSticker> sticker = StretchedSticker::On(widgetContainer);
  if (!sticker) return;

  const Vec2 scale(widgetContainer->GetTransform().LocalScale());
  const Vec2 measure = Vec2(sticker->mRawWidth, sticker->mRawHeight) - borderPadding;
  // Rounds to the nearest whole unit, halves going to the even one: a scale of 0.5 and a measure
  // of 1281 give 640.5, then 640, and 648 with the overhang.
  const Vec2 size = glm::roundEven(scale * measure) + kOverhang;

  const Ref<Widget> widget = GetComponent<Widget>();
  if (const Ref<BoxCollider> collider = GetComponent<BoxCollider>(); collider && autoResizeBoxCollider) {
    collider->SetSize(size);
    // The box is centred on the widget, not on its pivot: a pivot offset of 0 and a width of 648
    // put the centre at 324.
    if (widget) collider->SetCenter((0.5f - widget->PivotOffset()) * size);
  }
  if (widget) {
    widget->SetAutoResizeCollider(false);
    widget->SetWidth(ToInt(size.x));
    widget->SetHeight(ToInt(size.y));
  }
}

void ResizeBoxSticker::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("widgetContainer", widgetContainer);
  field("autoResizeBoxCollider", autoResizeBoxCollider);
  field("borderPadding", borderPadding);
}

}  // namespace zambro
