#include "platform/render/text_painter.h"

#include <algorithm>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/device/clock.h"
#include "platform/render/glyph_atlas.h"
#include "platform/text/unicode.h"

namespace zambro {
namespace {

constexpr float kDefaultOutlineWidth = 0.08f;
constexpr float kWidestOutline = 0.25f;
constexpr float kSmallestPixelSize = 4.f;
constexpr float kLargestPixelSize = 256.f;

// While a text grows or shrinks its glyphs are stretched within these bounds, and else made anew at a power
// of two. It gets glyphs of its exact size once that has held for a few frames.
constexpr float kMostStretch = 1.3f;
constexpr float kLeastStretch = 0.5f;
constexpr int kFramesToSettle = 4;

constexpr float kTolerance = 1e-3f;

float PixelsPerUnit(const Mat4& toPixels) {
  return std::max(glm::length(Vec2(toPixels[0])), glm::length(Vec2(toPixels[1])));
}

// Lays an upright text's texels exactly on the picture's pixels. Any other is left as it is.
Mat4 SnapToPixels(const Mat4& toWorld, const Mat4& worldToPixels, float pixelSize) {
  Mat4 toPixels = worldToPixels * toWorld;
  const float tolerance = 1.f / (glyph_atlas::kStepsPerPixel * pixelSize);
  if (std::abs(toPixels[0].x - 1.f) > tolerance || std::abs(toPixels[1].y - 1.f) > tolerance ||
      std::abs(toPixels[0].y) > kTolerance || std::abs(toPixels[1].x) > kTolerance) {
    return toWorld;
  }
  toPixels[0].x = toPixels[1].y = 1.f;
  toPixels[3].x = std::round(toPixels[3].x);
  toPixels[3].y = std::round(toPixels[3].y);
  return glm::inverse(worldToPixels) * toPixels;
}

}  // namespace

void TextPaint::UseMaterial(const Material& material) {
  if (material.GetShading() != Shading::TextOutline) return;
  outlineColor = material.GetColor(Material::kOutlineColor, Color::Black());
  outlineWidth = material.GetFloat(Material::kOutlineWidth, kDefaultOutlineWidth);
}

void TextPainter::Draw(DrawList& list, DrawStyle style, const Mat4& toWorld, Vec2 origin,
                       const TextLayout& layout, const TextPaint& paint) {
  const float fontSize = layout.Style().size;
  const float wanted = fontSize * PixelsPerUnit(list.WorldToPixels() * toWorld);
  if (!layout.Style().font || layout.Characters().empty() || !std::isnormal(wanted) || wanted < 0.f) return;

  const float pixelSize = ChoosePixelSize(wanted, list.IsStill());
  const bool needsGlyphs = layout.Version() != mLayoutVersion || pixelSize != mPixelSize ||
                           paint.outlineWidth != mPaint.outlineWidth;
  if (needsGlyphs || paint != mPaint) {
    mLayoutVersion = layout.Version();
    mPixelSize = pixelSize;
    mPaint = paint;
    if (needsGlyphs) PlaceGlyphs(layout);
    Paint(layout);
  }

  style.texture = mPage.Weak();
  style.uvWindow = kWholeTexture;
  if (style.shading == Shading::Premultiplied) style.shading = Shading::Plain;
  const Vec3 unitsPerPixel(Vec2(fontSize / pixelSize), 1.f);
  const Mat4 glyphsToWorld = glm::scale(glm::translate(toWorld, Vec3(origin, 0.f)), unitsPerPixel);
  list.AddQuads(style, SnapToPixels(glyphsToWorld, list.WorldToPixels(), pixelSize), mQuads);
}

float TextPainter::ChoosePixelSize(float wanted, bool isStill) {
  const float exact =
      std::clamp(std::round(wanted * glyph_atlas::kStepsPerPixel) / glyph_atlas::kStepsPerPixel,
                 kSmallestPixelSize, kLargestPixelSize);
  if (isStill) return exact;

  const float last = std::exchange(mLastWantedSize, wanted);
  if (last == 0.f) {
    mLastChangeFrame = clocks::FrameCount() - kFramesToSettle;
  } else if (std::abs(wanted - last) > wanted * kTolerance) {
    mLastChangeFrame = clocks::FrameCount();
  }
  if (clocks::FrameCount() - mLastChangeFrame >= kFramesToSettle) return exact;
  if (exact >= mPixelSize * kLeastStretch && exact <= mPixelSize * kMostStretch) return mPixelSize;
  return std::exp2(std::ceil(std::log2(exact)));
}

// All glyphs of a text must be on one page. A page that fills up meanwhile means starting over on the next,
// and a fresh one that fills up means that the text needs a larger.
void TextPainter::PlaceGlyphs(const TextLayout& layout) {
  const float outlinePixels = std::min(mPaint.outlineWidth, kWidestOutline) * mPixelSize;
  for (bool isFresh = false;; isFresh = true) {
    mPage = glyph_atlas::Page();
    mFaces.clear();
    mOutlines.clear();
    PlaceGlyphs(layout, 0.f, mFaces);
    if (outlinePixels > 0.f) PlaceGlyphs(layout, outlinePixels, mOutlines);
    if (mPage == glyph_atlas::Page() || (isFresh && !glyph_atlas::Enlarge())) return;
  }
}

// Stops at the first glyph that is not on this text's page.
void TextPainter::PlaceGlyphs(const TextLayout& layout, float outlinePixels,
                              std::vector<Glyph>& glyphs) const {
  const float pixelsPerUnit = mPixelSize / layout.Style().size;
  const std::span characters = layout.Characters();
  for (size_t i = 0; i < characters.size(); ++i) {
    if (text::IsWhiteSpace(characters[i].codePoint)) continue;
    const auto [area, uv] =
        glyph_atlas::Find(*layout.Style().font, characters[i].codePoint, mPixelSize, outlinePixels);
    if (mPage != glyph_atlas::Page()) return;
    const Vec2 pen = glm::round(characters[i].pen * pixelsPerUnit);
    if (area.width > 0.f) glyphs.push_back({i, Rect::Between(pen + area.Min(), pen + area.Max()), uv});
  }
}

// Layer by layer, so that no outline covers the letter before it.
void TextPainter::Paint(const TextLayout& layout) {
  const auto addLayer = [&](const std::vector<Glyph>& glyphs, Color color, Vec2 shift, bool takesMarkup) {
    for (const Glyph& glyph : glyphs) {
      if (glyph.character >= mPaint.visibleCharacters) break;
      const TextLayout::Character& character = layout.Characters()[glyph.character];
      const Color own = takesMarkup && character.isColored ? character.color : color;
      const Color faded = own.WithAlpha(color.a * character.color.a * mPaint.color.a);
      const std::array quad =
          MakeQuad(Rect::Between(glyph.area.Min() + shift, glyph.area.Max() + shift), glyph.uv, faded);
      mQuads.insert(mQuads.end(), quad.begin(), quad.end());
    }
  };

  mQuads.clear();
  if (mPaint.shadowColor.a > 0.f) {
    const Vec2 shift = glm::round(mPaint.shadowOffset * (mPixelSize / layout.Style().size));
    addLayer(mOutlines.empty() ? mFaces : mOutlines, mPaint.shadowColor, shift, false);
  }
  addLayer(mOutlines, mPaint.outlineColor, Vec2(0.f), false);
  addLayer(mFaces, mPaint.color.WithAlpha(1.f), Vec2(0.f), true);
}

}  // namespace zambro
