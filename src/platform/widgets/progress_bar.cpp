/*
 * Keeps a value within 0..1 and shows it on the foreground and the thumb. ValueAt goes the other
 * way, from a point to a value, along the same axis of the foreground's rectangle.
 */
#include "platform/widgets/progress_bar.h"

#include <cmath>
#include <utility>

#include "platform/serial/fields.h"
#include "platform/widgets/basic_sprite.h"

namespace zambro {

void ProgressBar::SetValue(float value) {
  // A NaN never equals itself, so if kept it would run mOnChange at every call.
  value = std::isnan(value) ? 0.f : Clamp01(value);
  if (std::exchange(mValue, value) == value) return;
  ShowValue();
  mOnChange.Run();
}

float ProgressBar::ValueAt(Vec3 worldPoint) const {
  if (!mForeground) return mValue;
  const Rect track = mForeground->LocalRect();
  const Vec2 point(mForeground->GetTransform().InverseTransformPoint(worldPoint));
  // On a track that starts at -50 and is 200 long, a point at 0 gives 0.25.
  return ((point - track.Min()) / track.Size())[Axis()];
}

void ProgressBar::ShowValue() {
  if (!mForeground) return;
  const Ref<BasicSprite> sprite = Cast<BasicSprite>(mForeground);
  if (sprite && sprite->GetSpriteType() == SpriteType::Filled) {
    sprite->SetFillAmount(mValue);
  } else {
    // At 0.25 a horizontal bar draws {0, 0, 0.25, 1}.
    mForeground->SetDrawRegion({0.f, 0.f, mIsVertical ? 1.f : mValue, mIsVertical ? mValue : 1.f});
  }
  if (mThumb) PlaceThumb();
}

void ProgressBar::PlaceThumb() {
  constexpr float kTolerance =
      0.01f;  // The way through the world is not exact, and a resting thumb must rest.
  const Rect track = mForeground->LocalRect();
  Vec2 place = track.Center();
  place[Axis()] = track.Min()[Axis()] + track.Size()[Axis()] * mValue;

  const Transform& space = mForeground->GetTransform();
  Transform& thumb = mThumb->GetTransform();
  if (glm::distance(Vec2(space.InverseTransformPoint(thumb.Position())), place) <= kTolerance) return;
  // With a scale of 0, every place along that axis would fall on one point, so the thumb stays.
  if (const Vec3 scale = space.WorldScale(); scale.x != 0.f && scale.y != 0.f) {
    thumb.SetPosition(space.TransformPoint(Vec3(place, 0.f)));
  }
}

void ProgressBar::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("mForeground", mForeground);
  field("mThumb", mThumb);
  field("mValue", mValue);
  field("mIsVertical", mIsVertical);
}

}  // namespace zambro
