// A TrueType or OpenType font, and the font that lends it the glyphs it lacks.
#pragma once

#include <functional>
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

// Reads the bytes of a font file when the font first needs them. It throws when it cannot.
using FontFileReader = std::function<std::string()>;

// In data, a font made of two others: {"type": "Font", "mFace": "font/latin", "mFallback": "font/chinese"}.
class Font final : public Asset {
  ZAMBRO_TYPE(Font, Asset)

 public:
  Font() = default;
  // Takes the bytes of a font file. Throws when they are none.
  explicit Font(std::string file);
  // Reads and opens the file only when a metric or a glyph is first asked of this face, so that a fallback
  // that no text needs is never read. A file that cannot be read or opened then is logged once, and the face
  // has no glyph and no height from then on.
  explicit Font(FontFileReader reader);

  void SetFallback(AssetPtr<Font> fallback);

  // Shares of the font size, so text is laid out alike on every screen. None of these throws for a file that
  // fails to open late: its face has no height, and its glyphs come from the fallbacks.
  float Ascent() const;
  float Descent() const;
  float Advance(char32_t codePoint) const;
  float Kerning(char32_t left, char32_t right) const;
  // How much taller the ink of a glyph that a fallback draws is than that of this face's capitals: the room
  // that a line of it lacks beside a line of this face's own script. 0 for this face's own glyphs, for those
  // no taller, and when this face has no capitals to compare with.
  float FallbackOverhang(char32_t codePoint) const;

  // In this font or a fallback.
  GlyphImage Rasterise(char32_t codePoint, float pixelSize) const;

  void VisitFields(FieldVisitor& field) override;
  void OnFieldsRead() override;

 private:
  class Face;

  void OnDestroy() override;
  Face& OwnFace() const;
  Face& FaceFor(char32_t codePoint) const;
  bool IsEmboldened(const Face& face) const;
  const std::string& FaceName() const;

  std::shared_ptr<Face> mFace;
  // For the log: the font whose file the face is, when that is another.
  std::string mFaceName;
  AssetPtr<Font> mFaceSource;
  AssetPtr<Font> mFallback;
};

}  // namespace zambro
