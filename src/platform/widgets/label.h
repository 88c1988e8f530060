// A widget that shows a text. "[rrggbb]" begins a colour within it, and "[-]" ends one.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/text_layout.h"
#include "platform/render/text_painter.h"
#include "platform/widgets/widget.h"

namespace zambro {

class BitmapFont;

// What gives way when the text and the widget differ in size.
enum class Overflow {
  ResizeFreely,  // The widget takes the text's size, and no line wraps.
  ResizeHeight,  // Lines wrap at the widget's width.
  Shrink,        // Lines wrap, and the font gets smaller until they fit.
  Clamp,         // Lines wrap, and those that do not fit are left out.
};
ZAMBRO_ENUM_NAMES(Overflow, ResizeFreely, ResizeHeight, Shrink, Clamp)

// The pivot places the text in the widget, and aligns its lines unless an alignment is given.
class Label : public Widget {
  ZAMBRO_TYPE(Label, Widget)

 public:
  static constexpr size_t kAllCharacters = std::numeric_limits<size_t>::max();

  const std::string& Text() const { return mText; }
  void SetText(std::string_view text);

  const AssetPtr<Font>& GetFont() const { return mFont; }
  // Takes the place of a bitmap font.
  void SetFont(const AssetPtr<Font>& font);
  void SetBitmapFont(Ref<BitmapFont> font) { ChangeLayout(mBitmapFont, font); }
  int FontSize() const { return mFontSize; }
  void SetFontSize(int size) { ChangeLayout(mFontSize, size); }
  // Added between characters, and between lines.
  int SpacingX() const { return mSpacingX; }
  int SpacingY() const { return mSpacingY; }
  void SetSpacingX(int spacing) { ChangeLayout(mSpacingX, spacing); }
  void SetSpacingY(int spacing) { ChangeLayout(mSpacingY, spacing); }
  void SetOverflow(Overflow overflow) { ChangeLayout(mOverflow, overflow); }
  void SetHasMarkup(bool hasMarkup) { ChangeLayout(mHasMarkup, hasMarkup); }

  // A material of the TextOutline shading outlines the text.
  void SetMaterial(const AssetPtr<Material>& material) { Change(mMaterial, material); }
  AssetPtr<Material> GetMaterial() override;
  AssetPtr<Texture> MainTexture() override;

  // The room that the text takes.
  Vec2 PrintedSize();
  // Where its lines and characters stand; empty for a bitmap font.
  const TextLayout& Layout();
  // Of those that are laid out: blanks count, colour codes do not.
  size_t CharacterCount();
  // The others keep their room.
  void SetVisibleCharacters(size_t count) { Change(mVisibleCharacters, count); }

  // Draws a bar before the character of that index, which may be one past the last.
  void SetCaret(std::optional<size_t> index) { mCaret = index; }
  // For a text of one line: the caret's index nearest to a point of the world.
  size_t CaretIndexAt(Vec3 worldPoint);

  void VisitFields(FieldVisitor& field) override;

 protected:
  void Measure() override;
  void OnReshaped() override { mIsLaidOut = false; }
  void OnFill(WidgetGeometry& geometry) override;
  bool HasContent() const override;
  void DrawContent(DrawList& list, const DrawStyle& style) override;

 private:
  template <class T>
  void ChangeLayout(T& field, const T& value) {
    if (field != value) mIsLaidOut = false;
    Change(field, value);
  }

  TextStyle WantedStyle() const;
  void LayOut();
  bool Fits() const;
  Vec2 TextOrigin();
  Rect CaretRect(size_t index);

  std::string mText;
  AssetPtr<Font> mFont;
  Ref<BitmapFont> mBitmapFont;
  AssetPtr<Material> mMaterial;
  int mFontSize = 32;
  int mSpacingX = 0;
  int mSpacingY = 0;
  std::optional<TextAlignment> mAlignment;
  Overflow mOverflow = Overflow::ResizeFreely;
  int mMaxLines = 0;
  bool mHasMarkup = true;
  Color mShadowColor = Color::Clear();
  Vec2 mShadowOffset{0.f, -2.f};

  TextStyle mStyle;  // As laid out.
  TextLayout mLayout;
  TextPainter mPainter;
  Vec2 mPrintedSize{0.f};
  size_t mVisibleCharacters = kAllCharacters;
  std::optional<size_t> mCaret;
  bool mIsLaidOut = false;
  bool mIsBitmap = false;
};

}  // namespace zambro
