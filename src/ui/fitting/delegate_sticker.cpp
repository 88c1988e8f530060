#include "ui/fitting/delegate_sticker.h"

#include <algorithm>

#include "platform/render/screen.h"
#include "platform/serial/fields.h"
#include "ui/fitting/stretched_sticker.h"

namespace zambro {
namespace {

using Side = DelegateSticker::Side;

// (0, 0) is the bottom left corner and (1, 1) the top right.
Vec2 Fractions(Side side) {
  switch (side) {
    case Side::Top: return {0.5f, 1.f};
    case Side::Bottom: return {0.5f, 0.f};
    case Side::Left: return {0.f, 0.5f};
    case Side::Right: return {1.f, 0.5f};
    case Side::Center: return {0.5f, 0.5f};
    case Side::TopLeft: return {0.f, 1.f};
    case Side::TopRight: return {1.f, 1.f};
    case Side::BottomRight: return {1.f, 0.f};
    default: return {0.f, 0.f};
  }
}

// Along one axis, in pixels: what is unsafe at the start (the left, or the top) and at the end (the right, or
// the bottom).
struct Insets {
  float start;
  float end;
};

// The safe area's offset is taken off the start, and the rest of the screen off the end. Without an offset,
// all that is unsafe is taken off both ends.
Insets UnsafeInsets(float offset, float safeLength, float screenLength) {
  if (offset > 0.f) return {offset, std::max(0.f, screenLength - safeLength - offset)};
  const float unsafe = std::max(0.f, screenLength - safeLength);
  return {unsafe, unsafe};
}

Rect SafePart(Rect area) {
  const Rect safe = screen::SafeArea();
  const Vec2 screenSize = screen::Size();
  const Vec2 unitsPerPixel = area.Size() / glm::max(screenSize, 2.f);
  const auto [left, right] = UnsafeInsets(safe.Min().x, safe.Size().x, screenSize.x);
  const auto [top, bottom] = UnsafeInsets(safe.Min().y, safe.Size().y, screenSize.y);
  return Rect::Between(area.Min() + unitsPerPixel * Vec2(left, bottom),
                       area.Max() - unitsPerPixel * Vec2(right, top));
}

}  // namespace

void DelegateSticker::OnCreate() {
  if (const Ref<StretchedSticker> sticker = StretchedSticker::On(widgetContainer)) {
    sticker->WhenStretched({this, [this] { DoSticker(); }});
  }
}

void DelegateSticker::DoSticker() {
  const Ref<StretchedSticker> sticker = StretchedSticker::On(widgetContainer);
  if (!sticker) return;

  const Transform& container = widgetContainer->GetTransform();
  const Vec2 center(container.LocalPosition());
  const Vec2 half = Vec2(container.LocalScale()) * Vec2(sticker->mRawWidth, sticker->mRawHeight) * 0.5f;
  Rect area = Rect::Between(center - half, center + half);
  if (applySafeArea) area = SafePart(area);

  const Vec2 place = area.Min() + area.Size() * Fractions(side) + borderPadding;
  GetTransform().SetLocalPosition(glm::roundEven(Vec3(place, GetTransform().LocalPosition().z)));
}

void DelegateSticker::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("applySafeArea", applySafeArea);
  field("widgetContainer", widgetContainer);
  field("side", side);
  field("borderPadding", borderPadding);
}

}  // namespace zambro
