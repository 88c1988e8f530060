#include "platform/render/font.h"

#include <algorithm>
#include <array>
#include <climits>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include <SDL_ttf.h>
#include <fmt/format.h>

#include "platform/base/log.h"
#include "platform/base/math.h"
#include "platform/serial/fields.h"

namespace zambro {
namespace {

// Metrics come in whole pixels, so they are read at a size where that is fine enough.
constexpr int kMeasuringSize = 1024;
// At this density a point is a quarter of a pixel, which allows sizes between whole pixels.
constexpr int kPointsPerPixel = 4;
constexpr int kDotsPerInch = 72 / kPointsPerPixel;
constexpr uint8_t kFull = 255;
// Its ink reaches from the baseline to the height of the capitals.
constexpr char32_t kCapital = 'H';
constexpr std::array<std::string_view, 3> kBoldStyleWords{"Bold", "Black", "Heavy"};

float AsShare(int measured) { return static_cast<float>(measured) / kMeasuringSize; }

// The library draws a glyph into a box as high as a line; this keeps only the inked part.
GlyphImage TrimToInk(const SDL_Surface& surface, int left, int top) {
  Image box(surface.w, surface.h);
  glm::ivec2 low(INT_MAX);
  glm::ivec2 high(-1);
  for (int row = 0; row < surface.h; ++row) {
    const uint8_t* coverage = static_cast<const uint8_t*>(surface.pixels) + ptrdiff_t{row} * surface.pitch;
    for (int x = 0; x < surface.w; ++x) {
      box.At(x, row) = {kFull, kFull, kFull, coverage[x]};
      if (coverage[x] == 0) continue;
      low = {std::min(low.x, x), std::min(low.y, row)};
      high = {std::max(high.x, x), row};
    }
  }
  if (high.x < 0) return {};
  return {box.Crop(low.x, low.y, high.x - low.x + 1, high.y - low.y + 1), left + low.x, top - low.y};
}

// Only a face named plain "Bold" need say so in its flags: "SemiBold" and "ExtraBold" are told by their
// names.
bool IsBoldFace(TTF_Font& font) {
  if ((TTF_GetFontStyle(&font) & TTF_STYLE_BOLD) != 0) return true;
  const std::string_view style = TTF_FontFaceStyleName(&font) != nullptr ? TTF_FontFaceStyleName(&font) : "";
  return std::ranges::any_of(
      kBoldStyleWords, [&](std::string_view word) { return style.find(word) != std::string_view::npos; });
}

}  // namespace

// One font file, open at the size last asked for. Until it is open it has no glyph and no height.
class Font::Face {
 public:
  explicit Face(std::string file) { Open(std::move(file)); }
  explicit Face(FontFileReader reader) : mReader(std::move(reader)) {}

  // The first call reads the file if it was left to a reader. Once is enough for a file that fails: the font
  // goes on without it rather than throwing into the text that it lays out or draws.
  Face& Opened(std::string_view fontName) {
    if (!mReader) return *this;
    const FontFileReader reader = std::exchange(mReader, nullptr);
    try {
      Open(reader());
    } catch (const std::exception& error) {
      engine_log::Error(fmt::format("the font '{}' is left without glyphs: {}", fontName, error.what()));
    }
    return *this;
  }

  float Ascent() const { return mAscent; }
  float Descent() const { return mDescent; }
  bool Has(char32_t codePoint) const { return mFont && TTF_GlyphIsProvided32(mFont.get(), codePoint) != 0; }
  // As the file draws it, before any emboldening.
  bool IsBold() const { return mIsBold; }

  // Emboldened, a glyph is wider and takes a little more room.
  float Advance(char32_t codePoint, bool isEmboldened) {
    if (!mFont) return 0.f;
    const auto [entry, isNew] = mAdvances.try_emplace(uint64_t{isEmboldened} << 32U | codePoint);
    if (isNew) {
      int advance = 0;
      TTF_GlyphMetrics32(AtSize(kMeasuringSize, isEmboldened), codePoint, nullptr, nullptr, nullptr, nullptr,
                         &advance);
      entry->second = AsShare(advance);
    }
    return entry->second;
  }

  // From the lowest to the highest inked row.
  float InkHeight(char32_t codePoint, bool isEmboldened) {
    if (!mFont) return 0.f;
    const auto [entry, isNew] = mInkHeights.try_emplace(uint64_t{isEmboldened} << 32U | codePoint);
    if (isNew) {
      int bottom = 0;
      int top = 0;
      TTF_GlyphMetrics32(AtSize(kMeasuringSize, isEmboldened), codePoint, nullptr, nullptr, &bottom, &top,
                         nullptr);
      entry->second = AsShare(std::max(top - bottom, 0));
    }
    return entry->second;
  }

  float Kerning(char32_t left, char32_t right) {
    if (!mFont) return 0.f;
    const auto [entry, isNew] = mKernings.try_emplace(uint64_t{left} << 32U | right);
    if (isNew)
      entry->second = AsShare(TTF_GetFontKerningSizeGlyphs32(AtSize(kMeasuringSize, false), left, right));
    return entry->second;
  }

  GlyphImage Rasterise(char32_t codePoint, float pixelSize, bool isEmboldened) {
    if (!mFont) return {};
    TTF_Font* font = AtSize(pixelSize, isEmboldened);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, codePoint, &left, nullptr, nullptr, &top, nullptr);
    // In this form a pixel's palette index is its coverage.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Shaded(font, codePoint, {kFull, kFull, kFull, kFull}, {0, 0, 0, kFull}),
        SDL_FreeSurface);
    return surface ? TrimToInk(*surface, std::min(left, 0), std::max(top, TTF_FontAscent(font)))
                   : GlyphImage();
  }

 private:
  // Throws, and holds nothing, when the bytes are no font.
  void Open(std::string file) {
    [[maybe_unused]] static const int kStarted = TTF_Init();
    mFile = std::move(file);
    SDL_RWops* stream = SDL_RWFromConstMem(mFile.data(), ToInt(static_cast<double>(mFile.size())));
    mFont.reset(stream != nullptr ? TTF_OpenFontRW(stream, SDL_TRUE, kMeasuringSize) : nullptr);
    if (!mFont) {
      mFile = {};
      throw std::runtime_error(fmt::format("the font cannot be read: {}", TTF_GetError()));
    }
    TTF_SetFontHinting(mFont.get(), TTF_HINTING_NONE);
    mIsBold = IsBoldFace(*mFont);
    mAscent = AsShare(TTF_FontAscent(mFont.get()));
    mDescent = -AsShare(TTF_FontDescent(mFont.get()));
  }

  // The library emboldens a face that is not bold by itself.
  TTF_Font* AtSize(float pixelSize, bool isEmboldened) {
    const int points = std::max(RoundToInt(pixelSize * kPointsPerPixel), 1);
    if (std::exchange(mPoints, points) != points)
      TTF_SetFontSizeDPI(mFont.get(), points, kDotsPerInch, kDotsPerInch);
    const int style = isEmboldened ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
    if (std::exchange(mStyle, style) != style) TTF_SetFontStyle(mFont.get(), style);
    return mFont.get();
  }

  FontFileReader mReader;  // Until the file is first needed.
  std::string mFile;       // The library reads it for as long as the font is open.
  std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> mFont{nullptr, TTF_CloseFont};
  int mPoints = 0;
  int mStyle = TTF_STYLE_NORMAL;
  bool mIsBold = false;
  float mAscent = 0.f;
  float mDescent = 0.f;
  std::unordered_map<uint64_t, float> mAdvances;
  std::unordered_map<uint64_t, float> mKernings;
  std::unordered_map<uint64_t, float> mInkHeights;
};

Font::Font(std::string file) : mFace(std::make_shared<Face>(std::move(file))) {}

Font::Font(FontFileReader reader) : mFace(std::make_shared<Face>(std::move(reader))) {}

void Font::SetFallback(AssetPtr<Font> fallback) {
  for (const Font* font = fallback.Get(); font != nullptr; font = font->mFallback.Get()) {
    if (font == this) throw std::invalid_argument("a font cannot fall back on itself");
  }
  mFallback = std::move(fallback);
}

float Font::Ascent() const { return OwnFace().Ascent(); }

float Font::Descent() const { return OwnFace().Descent(); }

float Font::Advance(char32_t codePoint) const {
  Face& face = FaceFor(codePoint);
  return face.Advance(codePoint, IsEmboldened(face));
}

float Font::Kerning(char32_t left, char32_t right) const {
  Face& face = OwnFace();
  return face.Has(left) && face.Has(right) ? face.Kerning(left, right) : 0.f;
}

float Font::FallbackOverhang(char32_t codePoint) const {
  Face& own = OwnFace();
  Face& face = FaceFor(codePoint);
  if (&face == &own || !own.Has(kCapital)) return 0.f;
  return std::max(face.InkHeight(codePoint, IsEmboldened(face)) - own.InkHeight(kCapital, false), 0.f);
}

GlyphImage Font::Rasterise(char32_t codePoint, float pixelSize) const {
  Face& face = FaceFor(codePoint);
  return face.Rasterise(codePoint, pixelSize, IsEmboldened(face));
}

void Font::VisitFields(FieldVisitor& field) {
  field("mFace", mFaceSource);
  field("mFallback", mFallback);
}

void Font::OnFieldsRead() {
  if (!mFaceSource) throw DataError("mFace is missing");
  const AssetPtr<Font> source = std::exchange(mFaceSource, nullptr);
  mFace = source->mFace;
  mFaceName = source->FaceName();
}

void Font::OnDestroy() {
  mFace.reset();
  mFallback = nullptr;
}

Font::Face& Font::OwnFace() const {
  if (!mFace) throw std::logic_error(fmt::format("the font '{}' has no face", Name()));
  return mFace->Opened(FaceName());
}

// A bold face lends its weight to the glyphs that a lighter fallback draws for it, so that a text keeps one
// weight whatever its script.
bool Font::IsEmboldened(const Face& face) const {
  const Face& own = OwnFace();
  return &face != &own && own.IsBold() && !face.IsBold();
}

const std::string& Font::FaceName() const { return mFaceName.empty() ? Name() : mFaceName; }

// When no font has the glyph, this one's sign for a missing glyph stands in, or nothing if its file failed.
Font::Face& Font::FaceFor(char32_t codePoint) const {
  for (const Font* font = this; font != nullptr; font = font->mFallback.Get()) {
    if (font->OwnFace().Has(codePoint)) return font->OwnFace();
  }
  return OwnFace();
}

}  // namespace zambro
