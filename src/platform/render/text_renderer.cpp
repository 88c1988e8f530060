/*
 * Draws one text in the scene: a new text or font only marks the layout stale, and the next draw
 * lays it out once before handing it to the painter.
 */
#include "platform/render/text_renderer.h"

#include <utility>

#include "platform/scene/transform.h"
#include "platform/serial/fields.h"

namespace zambro {

void TextRenderer::SetText(std::string_view text) {
  if (text == mText) return;
  mText = text;
  mIsLaidOut = false;
}

void TextRenderer::SetFont(AssetPtr<Font> font, float size) {
  mStyle.font = std::move(font);
  mStyle.size = size;
  mIsLaidOut = false;
}

void TextRenderer::OnDraw(DrawList& list, DrawStyle style) {
  if (!std::exchange(mIsLaidOut, true)) mLayout.Set(mText, mStyle);
  TextPaint paint{.color = mColor};
  if (SharedMaterial()) paint.UseMaterial(*SharedMaterial());
  // The pivot counts from the bottom left: at (0.5, 0.5) a layout of 200 by 40 has its top left at
  // (-100, 20).
  const Vec2 topLeft = Vec2(-mPivot.x, 1.f - mPivot.y) * mLayout.Size();
  mPainter.Draw(list, style, GetTransform().LocalToWorld(), topLeft, mLayout, paint);
}

void TextRenderer::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("mText", mText);
  field("mFont", mStyle.font);
  field("mFontSize", mStyle.size);
  field("mAlignment", mStyle.alignment);
  field("mColor", mColor);
  field("mPivot", mPivot);
}

}  // namespace zambro
