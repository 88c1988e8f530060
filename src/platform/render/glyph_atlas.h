// The texture that the glyphs of all fonts and sizes share, so that neighbouring texts are one draw call.
// When it is full a new page begins; the old one lives on for as long as a text holds it.
#pragma once

#include "platform/base/math.h"
#include "platform/render/font.h"
#include "platform/render/texture.h"

namespace zambro::glyph_atlas {

// Sizes and outlines are told apart to this many steps a pixel.
inline constexpr float kStepsPerPixel = 4.f;

struct Entry {
  Rect area;  // In pixels from the pen. Empty for a blank.
  Rect uv;
};

const AssetPtr<Texture>& Page();

// On the current page, which this may replace. With an outline, the glyph grown by that many pixels.
Entry Find(const Font& font, char32_t codePoint, float pixelSize, float outlinePixels);

// Begins a page with four times the room, for a text too large for one. False when there is none larger.
bool Enlarge();

void Clear();

}  // namespace zambro::glyph_atlas
