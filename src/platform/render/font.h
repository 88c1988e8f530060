// A TrueType or OpenType font, and the font that lends it the glyphs it lacks.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/assets/asset.h"
#include "platform/render/image.h"

namespace zambro {

// White, with the coverage as its alpha.
struct GlyphImage {
  Image image;
  int left = 0;  // From the pen to the image's left edge,
  int top = 0;   // and from the baseline up to its top edge.
};

// In data, a font made of two others: {"type": "Font", "mFace": "font/latin", "mFallback": "font/chinese"}.
class Font final : public Asset {
  ZAMBRO_TYPE(Font, Asset)

 public:
  Font() = default;
  // Takes the bytes of a font file. Throws when they are none.
  explicit Font(std::string file);

  void SetFallback(AssetPtr<Font> fallback);

  // Shares of the font size, so text is laid out alike on every screen.
  float Ascent() const;
  float Descent() const;
  float Advance(char32_t codePoint) const;
  float Kerning(char32_t left, char32_t right) const;

  // In this font or a fallback.
  GlyphImage Rasterise(char32_t codePoint, float pixelSize) const;

  void VisitFields(FieldVisitor& field) override;
  void OnFieldsRead() override;

 private:
  class Face;

  void OnDestroy() override;
  Face& OwnFace() const;
  Face& FaceFor(char32_t codePoint) const;

  std::shared_ptr<Face> mFace;
  AssetPtr<Font> mFaceSource;
  AssetPtr<Font> mFallback;
};

}  // namespace zambro
