#include "platform/package/texture_blob.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/package/fields.h"
#include "platform/render/texture.h"

namespace zambro {
namespace {

static_assert(sizeof(TextureBlobHeader) == 8);

struct Blob {
  TextureBlobHeader header;
  std::string_view pixels;
};

TextureBlobHeader Check(const TextureBlobHeader& header) {
  if (header.format != TextureBlobHeader::kRgba32) {
    throw std::runtime_error(fmt::format("the texture format {} is not supported", header.format));
  }
  if (header.width == 0 || header.height == 0 || header.filter > TextureBlobHeader::Filter::Trilinear ||
      header.wrap > TextureBlobHeader::Wrap::Clamp) {
    throw std::runtime_error("the texture's header is damaged");
  }
  return header;
}

// Stored smaller copies are not read: the graphics device makes its own for a trilinear texture.
Blob Parse(std::string_view blob) {
  FieldReader in(blob);
  const TextureBlobHeader header = Check(in.Read<TextureBlobHeader>());
  return {header, in.Take(sizeof(Pixel) * header.width * header.height)};
}

}  // namespace

std::string WriteTextureBlob(const TextureBlobHeader& header, std::string_view rgba) {
  std::string blob;
  AppendField(blob, header);
  return blob.append(rgba);
}

AssetPtr<Texture> ReadTextureBlob(std::string_view blob, std::string name) {
  const auto [header, pixels] = Parse(blob);
  AssetPtr<Texture> texture =
      MakeAsset<Texture>(Image::FromBytes(header.width, header.height, pixels),
                         static_cast<TextureFilter>(header.filter), static_cast<TextureWrap>(header.wrap));
  texture->SetName(std::move(name));
  return texture;
}

TextureBlobHeader ReadTextureBlobHeader(std::string_view blob) {
  FieldReader in(blob);
  return Check(in.Read<TextureBlobHeader>());
}

Image ReadTextureBlobPixels(std::string_view blob) {
  const auto [header, pixels] = Parse(blob);
  return Image::FromBytes(header.width, header.height, pixels);
}

}  // namespace zambro
