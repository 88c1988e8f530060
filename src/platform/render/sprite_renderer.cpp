/*
 * Draws a sprite as one coloured quad placed by its transform, and lists the stored fields of the
 * renderer and the mask.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/scene/transform.h"
#include "platform/serial/fields.h"

namespace zambro {

void SpriteRenderer::OnDraw(DrawList& list, DrawStyle style) {
  if (!mSprite || !mSprite->GetTexture()) return;
  // The pivot is at 0, so negating a corner mirrors it across the pivot: x from -10 to 30 becomes
  // 10 to -30, while the texture coordinates are passed unchanged.
  const Vec2 flip(mFlipX ? -1.f : 1.f, mFlipY ? -1.f : 1.f);
  const Rect bounds = mSprite->Bounds();
  style.texture = mSprite->GetTexture().Weak();
  list.AddQuads(
      style, GetTransform().LocalToWorld(),
      MakeQuad(Rect::Between(bounds.Min() * flip, bounds.Max() * flip), mSprite->OuterUv(), mColor));
}

void SpriteRenderer::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("mSprite", mSprite);
  field("mColor", mColor);
  field("mFlipX", mFlipX);
  field("mFlipY", mFlipY);
}

void SpriteMask::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("mRect", mRect);
}

}  // namespace zambro
