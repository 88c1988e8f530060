/*
 * Keeps one square page of glyph images, packed into shelves, and a map from font, character, size
 * and outline to where each lies. Find answers from the map, or has the font rasterise the glyph,
 * then grows it and places it. Page, shelves and map are replaced together, so an entry's uv
 * counts only for the page that is current when Find returns.
 */
#include "platform/render/glyph_atlas.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace zambro::glyph_atlas {
namespace {

constexpr int kFirstSide = 1024;
constexpr int kLargestSide = 4096;
constexpr int kShelfStep = 8;
// White even where clear, since StampDisc raises only the alpha.
constexpr Pixel kNoInk{255, 255, 255, 0};

// A row of glyphs of about one height.
struct Shelf {
  int row;
  int height;
  int used;
};

// The font's id, the code point, and the size and outline in steps.
using GlyphKey = std::tuple<int32_t, char32_t, int, int>;

struct State {
  AssetPtr<Texture> page;
  std::vector<Shelf> shelves;
  std::map<GlyphKey, Entry> entries;
};

// Never destroyed: an asset's destructor uses other statics.
State& Current() {
  static auto* state = new State;
  return *state;
}

// Only the page is given, so the shelves and entries start empty with it.
void BeginPage(int side) {
  Current() = {MakeAsset<Texture>(Image(side, side, kNoInk))};
  Current().page->SetName("Glyphs");
}

std::optional<glm::ivec2> TakeRoom(int width, int height) {
  const int side = Page()->Width();
  // A height of 17 takes a shelf of 24, and only shelves of exactly that height are searched.
  const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  std::vector<Shelf>& shelves = Current().shelves;
  auto shelf = std::ranges::find_if(
      shelves, [&](const Shelf& one) { return one.height == shelfHeight && one.used + width <= side; });
  if (shelf == shelves.end()) {
    const int row = shelves.empty() ? 0 : shelves.back().row + shelves.back().height;
    if (row + shelfHeight > side || width > side) return std::nullopt;
    shelf = shelves.insert(shelves.end(), {row, shelfHeight, 0});
  }
  shelf->used += width;
  return glm::ivec2(shelf->used - width, shelf->row);
}

// A pixel's coverage says how far the glyph's edge reaches into it, which keeps the outline's edge smooth.
void StampDisc(Image& image, glm::ivec2 centre, int reach, float radius) {
  // Nothing is missed past `reach`: an outline of 1.5 around full ink gives radius 2.5 and reach
  // 2, so a pixel 2 away gets half coverage and one 3 away none.
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      const float coverage = Clamp01(radius - std::sqrt(static_cast<float>(dx * dx + dy * dy)));
      uint8_t& alpha = image.At(centre.x + dx, centre.y + dy).a;
      alpha = std::max(alpha, static_cast<uint8_t>(coverage * UINT8_MAX));
    }
  }
}

// Grown by `outline`, and inside a clear border, so that filtering never reaches a neighbour on the page.
GlyphImage Grow(const GlyphImage& glyph, float outline) {
  const int reach = CeilToInt(outline);
  const int margin = reach + 1;
  Image face(glyph.image.Width() + 2 * margin, glyph.image.Height() + 2 * margin, kNoInk);
  face.Paste(glyph.image, margin, margin);

  GlyphImage grown{face, glyph.left - margin, glyph.top + margin};
  // Reads `face` and stamps into `grown`, or fresh ink would be stamped in turn and spread.
  for (int row = margin; reach > 0 && row < face.Height() - margin; ++row) {
    for (int x = margin; x < face.Width() - margin; ++x) {
      const uint8_t ink = face.At(x, row).a;
      if (ink == 0) continue;
      const bool isInside = std::min({face.At(x - 1, row).a, face.At(x + 1, row).a, face.At(x, row - 1).a,
                                      face.At(x, row + 1).a, ink}) == UINT8_MAX;
      if (!isInside) StampDisc(grown.image, {x, row}, reach, outline + static_cast<float>(ink) / UINT8_MAX);
    }
  }
  return grown;
}

Entry Place(const GlyphImage& glyph) {
  const Vec2 size(glyph.image.Width(), glyph.image.Height());
  std::optional<glm::ivec2> corner = TakeRoom(glyph.image.Width(), glyph.image.Height());
  if (!corner) {
    BeginPage(Page()->Width());
    corner = TakeRoom(glyph.image.Width(), glyph.image.Height());
    // Too large even for an empty page, so it stays blank.
    if (!corner) return {};
  }
  Page()->Paste(glyph.image, corner->x, corner->y);

  const float side = Page()->Size().x;
  // Image rows count down but uv counts up: on a page of 1024, a glyph 24 high at row 0 has its
  // lower edge at 1000.
  const Vec2 onPage(corner->x, side - static_cast<float>(corner->y) - size.y);
  const Vec2 fromPen(glyph.left, static_cast<float>(glyph.top) - size.y);
  return {Rect::Between(fromPen, fromPen + size), Rect::Between(onPage / side, (onPage + size) / side)};
}

}  // namespace

// The reference is to the atlas's own pointer, which changes with a new page: copy it to hold on
// to the old one.
const AssetPtr<Texture>& Page() {
  if (!Current().page) BeginPage(kFirstSide);
  return Current().page;
}

Entry Find(const Font& font, char32_t codePoint, float pixelSize, float outlinePixels) {
  const int outlineSteps = RoundToInt(outlinePixels * kStepsPerPixel);
  // In quarter pixels, sizes 20 and 20.1 both give 80 and share the glyph rasterised first.
  const GlyphKey key{font.Id(), codePoint, RoundToInt(pixelSize * kStepsPerPixel), outlineSteps};
  if (const auto found = Current().entries.find(key); found != Current().entries.end()) return found->second;

  const GlyphImage glyph = font.Rasterise(codePoint, pixelSize);
  const Entry entry =
      glyph.image.IsEmpty() ? Entry() : Place(Grow(glyph, static_cast<float>(outlineSteps) / kStepsPerPixel));
  // Only after Place, which may begin a page and so empty the map. Blanks are remembered too.
  Current().entries.emplace(key, entry);
  return entry;
}

bool Enlarge() {
  const int side = Page()->Width();
  if (side >= kLargestSide) return false;
  BeginPage(side * 2);
  return true;
}

// The next call of Page begins again at the first size.
void Clear() { Current() = {}; }

}  // namespace zambro::glyph_atlas
