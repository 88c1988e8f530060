// Draws a laid-out text with glyphs made for the size it has in the picture. Keep one for each text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/text_layout.h"

namespace zambro {

struct TextPaint {
  Color color;  // Markup replaces all of it but the alpha.
  Color outlineColor = Color::Black();
  float outlineWidth = 0.f;  // As a share of the font size.
  Color shadowColor = Color::Clear();
  Vec2 shadowOffset{0.f};
  size_t visibleCharacters = std::numeric_limits<size_t>::max();

  // Takes the outline of a TextOutline material.
  void UseMaterial(const Material& material);
  bool operator==(const TextPaint&) const = default;
};

class TextPainter {
 public:
  // `origin` is where the top left corner of the text's box goes, in the space of `toWorld`. The style's
  // texture is not used.
  void Draw(DrawList& list, DrawStyle style, const Mat4& toWorld, Vec2 origin, const TextLayout& layout,
            const TextPaint& paint);

 private:
  struct Glyph {
    size_t character;
    Rect area;
    Rect uv;
  };

  float ChoosePixelSize(float wanted, bool isStill);
  void PlaceGlyphs(const TextLayout& layout);
  void PlaceGlyphs(const TextLayout& layout, float outlinePixels, std::vector<Glyph>& glyphs) const;
  void Paint(const TextLayout& layout);

  // What the quads were made for.
  uint32_t mLayoutVersion = 0;
  float mPixelSize = 0.f;
  TextPaint mPaint;

  float mLastWantedSize = 0.f;
  int32_t mLastChangeFrame = 0;
  AssetPtr<Texture> mPage;
  std::vector<Glyph> mFaces;
  std::vector<Glyph> mOutlines;
  std::vector<Vertex> mQuads;  // In the glyphs' pixels, from the top left of the text's box.
};

}  // namespace zambro
