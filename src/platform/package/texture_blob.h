// Textures as packages and bundles store them: an eight-byte header, then the data of every level.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/assets/asset.h"

namespace zambro {

struct StoredPixels;
class Texture;

struct TextureBlobHeader {
  // The engine's texture-format numbers for the formats that the game reads.
  static constexpr uint8_t kRgba32 = 4;
  static constexpr uint8_t kBc1 = 10;
  static constexpr uint8_t kEtc2Rgba8 = 47;
  enum class Filter : uint8_t { Point = 0, Bilinear = 1, Trilinear = 2 };
  enum class Wrap : uint8_t { Repeat = 0, Clamp = 1 };

  uint16_t width = 0;
  uint16_t height = 0;
  uint8_t format = kRgba32;
  uint8_t mipCount = 1;  // Above 1, every smaller level follows the picture, down to 1 by 1.
  Filter filter = Filter::Bilinear;
  Wrap wrap = Wrap::Clamp;
};

// `data` is as the format stores it, every level back to back; for RGBA four bytes a pixel with straight
// alpha, top row first.
std::string WriteTextureBlob(const TextureBlobHeader& header, std::string_view data);
// The size of a whole blob with that header.
int64_t TextureBlobSize(const TextureBlobHeader& header);

// These throw for a format that the game cannot read, and for a blob whose length does not match its format,
// size and levels.
AssetPtr<Texture> ReadTextureBlob(std::string_view blob, std::string name);
// Only the pixels, as a texture's source reads them again.
StoredPixels ReadTextureBlobPixels(std::string_view blob);
// Only the header, of at least its eight bytes, checked as the whole blob is.
TextureBlobHeader ReadTextureBlobHeader(std::string_view blob);

// Fills `into` with the blob's data from `offset` past the header on, or throws.
using TextureDataReader = std::function<void(int64_t offset, std::span<char> into)>;
// The pixels of a blob with that header, read in pieces straight into where they are kept.
StoredPixels ReadTextureData(const TextureBlobHeader& header, const TextureDataReader& read);

}  // namespace zambro
