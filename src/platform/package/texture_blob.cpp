#include "platform/package/texture_blob.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/package/fields.h"
#include "platform/render/texture.h"

namespace zambro {

static_assert(sizeof(TextureBlobHeader) == 8);

std::string WriteTextureBlob(const TextureBlobHeader& header, std::string_view rgba) {
  std::string blob;
  AppendField(blob, header);
  return blob.append(rgba);
}

// Stored smaller copies are not read: the graphics device makes its own for a trilinear texture.
AssetPtr<Texture> ReadTextureBlob(std::string_view blob, std::string name) {
  FieldReader in(blob);
  const auto header = in.Read<TextureBlobHeader>();
  if (header.format != TextureBlobHeader::kRgba32) {
    throw std::runtime_error(fmt::format("the texture format {} is not supported", header.format));
  }
  if (header.width == 0 || header.height == 0 || header.filter > TextureBlobHeader::Filter::Trilinear ||
      header.wrap > TextureBlobHeader::Wrap::Clamp) {
    throw std::runtime_error("the texture's header is damaged");
  }
  const std::string_view pixels = in.Take(sizeof(Pixel) * header.width * header.height);
  AssetPtr<Texture> texture =
      MakeAsset<Texture>(Image::FromBytes(header.width, header.height, pixels),
                         static_cast<TextureFilter>(header.filter), static_cast<TextureWrap>(header.wrap));
  texture->SetName(std::move(name));
  return texture;
}

}  // namespace zambro
