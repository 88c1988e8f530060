// An SVG with its settings worked out, and its pixels.
#pragma once

#include <array>
#include <string>

#include "pack/cache.h"
#include "pack/content.h"
#include "platform/package/texture_blob.h"

namespace zambro::pack {

inline constexpr int kMaxTextureSize = 4096;

struct Picture {
  // A setting comes from the source, else from a "data-" attribute of the SVG's root, else from the defaults.
  static Picture Parse(const PictureSource& source, const PictureSettings& defaults = {});

  // Four bytes a pixel with straight alpha, top row first.
  std::string Pixels(Cache& cache) const;

  // Everything that the pixels depend on.
  std::string CacheKey() const;

  bool IsCompressed() const { return header.format != TextureBlobHeader::kRgba32; }

  const SourceText* svg = nullptr;
  TextureBlobHeader header;  // With the size as rendered.
  float scale = 1;           // Pixels rendered for one of the design.
  float pixelsPerUnit = 1;   // Design pixels in one unit of the scene.
  std::array<float, 2> pivot = {0.5f, 0.5f};
  std::array<float, 4> border = {};  // Left, bottom, right and top, in design pixels.
};

}  // namespace zambro::pack
