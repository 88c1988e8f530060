// A text in the scene that is no widget.
#pragma once

#include <string>
#include <string_view>

#include "platform/render/renderer.h"
#include "platform/render/text_layout.h"
#include "platform/render/text_painter.h"

namespace zambro {

// Its fields: mText, mFont, mFontSize, mAlignment, mColor and mPivot. An outline comes from its material.
class TextRenderer final : public Renderer {
  ZAMBRO_TYPE(TextRenderer, Renderer)

 public:
  const std::string& Text() const { return mText; }
  void SetText(std::string_view text);
  void SetFont(AssetPtr<Font> font, float size);
  Color GetColor() const { return mColor; }
  void SetColor(Color color) { mColor = color; }

  void VisitFields(FieldVisitor& field) override;

 private:
  void OnDraw(DrawList& list, DrawStyle style) override;

  std::string mText;
  TextStyle mStyle{.alignment = TextAlignment::Center};
  Color mColor;
  Vec2 mPivot{0.5f};
  bool mIsLaidOut = false;
  TextLayout mLayout;
  TextPainter mPainter;
};

}  // namespace zambro
