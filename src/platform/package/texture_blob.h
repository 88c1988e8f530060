// Textures as packages and bundles store them: an eight-byte header, then the pixels.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/assets/asset.h"

namespace zambro {

class Image;
class Texture;

struct TextureBlobHeader {
  static constexpr uint8_t kRgba32 = 4;
  enum class Filter : uint8_t { Point = 0, Bilinear = 1, Trilinear = 2 };
  enum class Wrap : uint8_t { Repeat = 0, Clamp = 1 };

  uint16_t width = 0;
  uint16_t height = 0;
  uint8_t format = kRgba32;
  uint8_t mipCount = 1;  // Above 1, smaller copies follow the picture.
  Filter filter = Filter::Bilinear;
  Wrap wrap = Wrap::Clamp;
};

// `rgba` has four bytes a pixel with straight alpha, top row first.
std::string WriteTextureBlob(const TextureBlobHeader& header, std::string_view rgba);

// Both throw for any format but RGBA, and for a blob too short for its size.
AssetPtr<Texture> ReadTextureBlob(std::string_view blob, std::string name);
// Only the pixels, as a texture's source reads them again.
Image ReadTextureBlobPixels(std::string_view blob);
// Only the header, of at least its eight bytes, checked as the whole blob is.
TextureBlobHeader ReadTextureBlobHeader(std::string_view blob);

}  // namespace zambro
