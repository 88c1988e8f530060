/*
 * Measures text made of sprites and turns it into quads. One walk over a line looks up each
 * character's sprite and advances the pen, and both measuring and filling go through it, so the
 * widths they work with agree. Filling measures the whole text first, then walks each line twice:
 * once for the width that alignment needs, and once to add the quads.
 */
#include "platform/widgets/bitmap_font.h"

#include <algorithm>

#include "platform/serial/fields.h"
#include "platform/text/unicode.h"
#include "platform/widgets/widget_atlas.h"
#include "platform/widgets/widget_geometry.h"

namespace zambro {
namespace {

constexpr float kBlankWidth = 0.3f;  // As a share of the font size.

template <class Action>
void ForEachLine(std::string_view text, Action onLine) {
  // The bound is inclusive, so an empty text still gives one empty line, and "a\n" gives "a" and
  // then an empty line.
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    onLine(text.substr(start, end - start));
    start = end + 1;
  }
}

void Ignore(const SpriteShape* /*shape*/, Rect /*area*/) {}

}  // namespace

// Reports each character's sprite, or null, and its place from the line's bottom left. Returns the width.
template <class Action>
float BitmapFont::WalkLine(std::string_view line, const TextStyle& style, Action onCharacter) const {
  // With pictures made for size 32, a style of size 16 gives 0.5, so a sprite 40 units wide takes
  // 20. The floor of 1 keeps a size of zero from dividing.
  const float scale = style.size / std::max(mSize, 1.f);
  float x = 0.f;
  while (!line.empty()) {
    std::string name = mPrefix;
    // Taking the code point also shortens the line, which ends the loop and tells the last
    // character below that no spacing follows it.
    text::AppendCodePoint(name, text::TakeCodePoint(line));
    const SpriteShape* shape = mAtlas ? mAtlas->FindSprite(name) : nullptr;
    const Vec2 size = shape != nullptr ? shape->rect.Size() / shape->pixelsPerUnit * scale
                                       : Vec2(style.size * kBlankWidth, 0.f);
    onCharacter(shape, Rect{x, 0.f, size.x, size.y});
    x += size.x + (line.empty() ? 0.f : style.spacing.x);
  }
  return x;
}

Vec2 BitmapFont::Measure(std::string_view text, const TextStyle& style) const {
  // Starting one spacing below zero cancels the one that the last line adds: two lines of size 20
  // with spacing 4 give -4 + 24 + 24 = 44.
  Vec2 size(0.f, -style.spacing.y);
  ForEachLine(text, [&](std::string_view line) {
    size = {std::max(size.x, WalkLine(line, style, Ignore)), size.y + style.size + style.spacing.y};
  });
  return size;
}

void BitmapFont::Fill(WidgetGeometry& geometry, std::string_view text, const TextStyle& style, Vec2 origin,
                      size_t count) const {
  const AssetPtr<Material> material = mAtlas ? mAtlas->GetMaterial() : nullptr;
  if (!material || !material->MainTexture()) return;
  const Vec2 textureSize = material->MainTexture()->Size();
  const float width = Measure(text, style).x;

  size_t index = 0;
  // The walk measures from a line's bottom left while the origin is the top of the box, so the pen
  // starts one line lower.
  Vec2 pen(0.f, origin.y - style.size);
  ForEachLine(text, [&](std::string_view line) {
    pen.x = origin.x + (width - WalkLine(line, style, Ignore)) * ShareBefore(style.alignment);
    WalkLine(line, style, [&](const SpriteShape* shape, Rect area) {
      // The index must rise for blanks too, so it is counted before the sprite is checked.
      if (index++ >= count || shape == nullptr) return;
      geometry.AddQuad(Rect::Between(pen + area.Min(), pen + area.Max()),
                       Rect::Between(shape->rect.Min() / textureSize, shape->rect.Max() / textureSize));
    });
    // A line break uses up one of the count: "ab\ncd" with a count of 3 shows "ab", and with 4
    // also the "c".
    ++index;
    pen.y -= style.size + style.spacing.y;
  });
}

void BitmapFont::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("mAtlas", mAtlas);
  field("mPrefix", mPrefix);
  field("mSize", mSize);
}

}  // namespace zambro
