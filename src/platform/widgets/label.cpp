/*
 * Lays out a text lazily and draws it, either through a text layout and painter or as quads from a
 * bitmap font. Setters only mark the layout stale; Measure then builds the wanted style, lays out,
 * and shrinks the font or drops lines as the overflow demands. The style and the printed size that
 * result are what placing, filling and the caret work from. In the resizing modes the widget then
 * takes its size from the text.
 */
#include "platform/widgets/label.h"

#include <algorithm>

#include "platform/scene/transform.h"
#include "platform/serial/fields.h"
#include "platform/text/unicode.h"
#include "platform/widgets/bitmap_font.h"
#include "platform/widgets/widget_atlas.h"

namespace zambro {
namespace {

constexpr int kLargestFontSize = 256;
constexpr float kCaretWidth = 2.f;

TextAlignment AlignmentOf(Pivot pivot) {
  const float x = PivotFractions(pivot).x;
  if (x == 0.f) return TextAlignment::Left;
  return x == 1.f ? TextAlignment::Right : TextAlignment::Center;
}

}  // namespace

void Label::SetText(std::string_view text) {
  // Setting the same text again costs no layout. A new one only clears the flag, and Measure marks
  // the widget changed once it has laid out.
  if (text == mText) return;
  mText = text;
  mIsLaidOut = false;
}

void Label::SetFont(const AssetPtr<Font>& font) {
  ChangeLayout(mFont, font);
  SetBitmapFont(nullptr);
}

AssetPtr<Material> Label::GetMaterial() {
  // A bitmap font draws with its atlas's material, and the label's own is ignored meanwhile.
  if (!mBitmapFont) return mMaterial;
  return mBitmapFont->GetAtlas() ? mBitmapFont->GetAtlas()->GetMaterial() : nullptr;
}

AssetPtr<Texture> Label::MainTexture() {
  const AssetPtr<Material> material = mBitmapFont ? GetMaterial() : nullptr;
  return material ? material->MainTexture() : nullptr;
}

Vec2 Label::PrintedSize() {
  Measure();
  return mPrintedSize;
}

const TextLayout& Label::Layout() {
  Measure();
  return mLayout;
}

size_t Label::CharacterCount() {
  Measure();
  // Both the code points here and the index in BitmapFont::Fill count line breaks, so a text
  // revealed character by character ends at the right count.
  return mBitmapFont ? text::ToUtf32(mText).size() : mLayout.Characters().size();
}

TextStyle Label::WantedStyle() const {
  TextStyle style{.font = mFont,
                  .size = static_cast<float>(std::clamp(mFontSize, 1, kLargestFontSize)),
                  .spacing = Vec2(mSpacingX, mSpacingY),
                  .alignment = mAlignment.value_or(AlignmentOf(GetPivot())),
                  .wrapWidth = mOverflow == Overflow::ResizeFreely ? 0.f : static_cast<float>(mWidth),
                  .maxLines = mMaxLines,
                  .hasMarkup = mHasMarkup};
  if (mOverflow == Overflow::Clamp) {
    // The last line needs no spacing after it, so one spacing is added to the height: at height
    // 100, size 30 and spacing 5, 105 / 35 allows 3 lines. Even a widget that is too low keeps
    // one.
    const float room = (static_cast<float>(mHeight) + style.spacing.y) / (style.size + style.spacing.y);
    const int lines = std::max(FloorToInt(room), 1);
    // A limit of 0 means none, so it must not take part in the minimum.
    style.maxLines = mMaxLines > 0 ? std::min(mMaxLines, lines) : lines;
  }
  return style;
}

void Label::Measure() {
  // A bitmap font goes with its object, unannounced.
  if (mIsLaidOut && mIsBitmap == static_cast<bool>(mBitmapFont)) return;
  mIsBitmap = static_cast<bool>(mBitmapFont);
  mStyle = WantedStyle();
  LayOut();
  // The size falls by one for each new layout and stops at 1, even if the text still does not fit.
  // Only mStyle shrinks; mFontSize keeps the wish, from which the next measuring starts again.
  while (mOverflow == Overflow::Shrink && mStyle.size > 1.f && !Fits()) {
    mStyle.size -= 1.f;
    LayOut();
  }
  // Lines that a taller fallback face draws stand further apart than the count of lines allowed for.
  while (mOverflow == Overflow::Clamp && mStyle.maxLines > 1 &&
         mPrintedSize.y > static_cast<float>(mHeight)) {
    --mStyle.maxLines;
    LayOut();
  }

  // Set before FollowContent, so that if the new size leads to OnReshaped, the flag it clears is
  // not set again here.
  mIsLaidOut = true;
  MarkChanged();
  if (mOverflow == Overflow::ResizeFreely || mOverflow == Overflow::ResizeHeight) {
    // Rounding up keeps the text inside: a width of 40.2 makes the widget 41 wide. ResizeHeight
    // keeps the width, since the lines were wrapped to it.
    FollowContent(mOverflow == Overflow::ResizeFreely ? CeilToInt(mPrintedSize.x) : mWidth,
                  CeilToInt(mPrintedSize.y));
  }
}

void Label::LayOut() {
  if (mBitmapFont) {
    mPrintedSize = mBitmapFont->Measure(mText, mStyle);
  } else {
    mLayout.Set(mText, mStyle);
    mPrintedSize = mLayout.Size();
  }
}

bool Label::Fits() const {
  // A layout that lost lines to the line limit may be small enough for the box, but it does not
  // show the whole text, so it counts as not fitting.
  const bool isCut = !mBitmapFont && mLayout.IsCut();
  return !isCut && mPrintedSize.x <= static_cast<float>(mWidth) &&
         mPrintedSize.y <= static_cast<float>(mHeight);
}

// The top left corner of the text's box.
Vec2 Label::TextOrigin() {
  const Rect rect = LocalRect();
  const Vec2 slack = rect.Size() - mPrintedSize;
  // In a widget 100 wide, a text of 60 leaves 40, and a share of one half puts 20 of that on the
  // left. The pivot shares out the height likewise, which gives the bottom edge; adding the text's
  // height leads to the top. A text larger than the widget makes the slack negative and sticks out
  // by the same shares.
  return rect.Min() + slack * Vec2(ShareBefore(mStyle.alignment), PivotOffset().y) +
         Vec2(0.f, mPrintedSize.y);
}

Rect Label::CaretRect(size_t index) {
  const Vec2 origin = TextOrigin();
  const auto characters = mLayout.Characters();
  float x = 0.f;
  // An index past the last character puts the bar at that character's end, and an empty text has
  // it at the start.
  if (index < characters.size()) {
    x = characters[index].pen.x;
  } else if (!characters.empty()) {
    x = characters.back().pen.x + characters.back().advance;
  }
  const float middle = origin.y - mPrintedSize.y * 0.5f;
  // The bar straddles its position, half its width to either side, and is as tall as the font
  // size, centred on the printed height.
  return {origin.x + x - kCaretWidth * 0.5f, middle - mStyle.size * 0.5f, kCaretWidth, mStyle.size};
}

size_t Label::CaretIndexAt(Vec3 worldPoint) {
  const float x = GetTransform().InverseTransformPoint(worldPoint).x - TextOrigin().x;
  // Each character whose middle lies left of the point moves the caret past it: with three of
  // width 10 and a point at 17, the middles 5 and 15 count and 25 does not, which gives 2.
  return static_cast<size_t>(std::ranges::count_if(mLayout.Characters(), [x](const auto& character) {
    return character.pen.x + character.advance * 0.5f < x;
  }));
}

void Label::OnFill(WidgetGeometry& geometry) {
  if (mBitmapFont) mBitmapFont->Fill(geometry, mText, mStyle, TextOrigin(), mVisibleCharacters);
}

bool Label::HasContent() const {
  // An empty text still has to be drawn while it has a caret, as in an empty input field.
  return mBitmapFont ? Base::HasContent() : mFont && (!mText.empty() || mCaret);
}

void Label::DrawContent(DrawList& list, const DrawStyle& style) {
  if (mBitmapFont) return Base::DrawContent(list, style);

  // The colour goes to the letters alone, and the alpha to the outline and the shadow too.
  DrawStyle textStyle = style;
  textStyle.tint = Color::White().WithAlpha(style.tint.a);
  // The colour goes in at full alpha because the tint above already carries the alpha; with both,
  // the letters would fade twice.
  TextPaint paint{.color = GetColor().WithAlpha(1.f),
                  .shadowColor = mShadowColor,
                  .shadowOffset = mShadowOffset,
                  .visibleCharacters = mVisibleCharacters};
  if (mMaterial) paint.UseMaterial(*mMaterial);

  const Mat4& toWorld = GetTransform().LocalToWorld();
  const Vec2 origin = TextOrigin();
  mPainter.Draw(list, textStyle, toWorld, origin, mLayout, paint);
  // The caret is a plain white quad drawn after the text. It uses the untouched style, so it takes
  // the full tint, colour included.
  if (mCaret) list.AddQuads(style, toWorld, MakeQuad(CaretRect(*mCaret), kWholeTexture, Color::White()));
}

// The caret, the visible count and the results of the layout are left out, being state of the
// running label and not settings.
void Label::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("mText", mText);
  field("mFont", mFont);
  field("mBitmapFont", mBitmapFont);
  field("mMaterial", mMaterial);
  field("mFontSize", mFontSize);
  field("mSpacingX", mSpacingX);
  field("mSpacingY", mSpacingY);
  field("mAlignment", mAlignment);
  field("mOverflow", mOverflow);
  field("mMaxLines", mMaxLines);
  field("mHasMarkup", mHasMarkup);
  field("mShadowColor", mShadowColor);
  field("mShadowOffset", mShadowOffset);
}

}  // namespace zambro
