/*
 * Writes textures as a small header followed by pixel data, and turns such blobs back into
 * textures or pixels. Blobs that come in whole pass through Parse, which checks the header and
 * then the exact length, so the later steps can rely on both. ReadTextureData does the decoding
 * for every source; it pulls the data through a reader function and so never needs the blob
 * itself.
 */
#include "platform/package/texture_blob.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "platform/package/fields.h"
#include "platform/render/texture.h"

namespace zambro {
namespace {

// The size arithmetic counts `sizeof(header)`, so padding or a new field would shift where the
// data of stored blobs begins.
static_assert(sizeof(TextureBlobHeader) == 8);

constexpr std::array kFormats = {std::pair{TextureBlobHeader::kRgba32, PixelFormat::Rgba},
                                 std::pair{TextureBlobHeader::kBc1, PixelFormat::Bc1},
                                 std::pair{TextureBlobHeader::kEtc2Rgba8, PixelFormat::Etc2Rgba}};

PixelFormat FormatOf(const TextureBlobHeader& header) {
  const auto found = std::ranges::find(kFormats, header.format, &decltype(kFormats)::value_type::first);
  if (found == kFormats.end()) {
    throw std::runtime_error(fmt::format("the texture format {} is not supported", header.format));
  }
  return found->second;
}

TextureBlobHeader Check(const TextureBlobHeader& header) {
  // Called only for its exception on an unknown format.
  FormatOf(header);
  // Filter and wrap come from raw bytes and can hold numbers outside their enums; ReadTextureBlob
  // later casts them without another check.
  if (header.width == 0 || header.height == 0 || header.filter > TextureBlobHeader::Filter::Trilinear ||
      header.wrap > TextureBlobHeader::Wrap::Clamp) {
    throw std::runtime_error("the texture's header is damaged");
  }
  return header;
}

int LevelCountOf(const TextureBlobHeader& header) {
  // `mipCount` acts as a switch, not as a count: an 8 by 8 texture with 2 here has four levels, 8,
  // 4, 2 and 1.
  return header.mipCount > 1 ? FullChainLength(header.width, header.height) : 1;
}

int64_t LevelSizeOf(const TextureBlobHeader& header, int level) {
  // A side stops at 1 while the other still shrinks: 8 by 2 at level 2 is 2 by 1, not 2 by 0.
  return LevelSize(FormatOf(header), std::max(header.width >> level, 1), std::max(header.height >> level, 1));
}

// The header, and the data checked against it.
std::pair<TextureBlobHeader, std::string_view> Parse(std::string_view blob) {
  FieldReader in(blob);
  const TextureBlobHeader header = Check(in.Read<TextureBlobHeader>());
  const auto size = static_cast<size_t>(TextureBlobSize(header) - static_cast<int64_t>(sizeof(header)));
  if (in.Rest().size() < size) throw std::runtime_error("the texture is cut off");
  if (in.Rest().size() > size) throw std::runtime_error("the texture has bytes past its last level");
  return {header, in.Rest()};
}

// The reader keeps a view, so the data must outlive it. It relies on Parse having matched the
// data's length to the header, since `substr` would shorten a range that runs past the end.
TextureDataReader ReaderOf(std::string_view data) {
  return [data](int64_t offset, std::span<char> into) {
    std::memcpy(into.data(), data.substr(static_cast<size_t>(offset), into.size()).data(), into.size());
  };
}

}  // namespace

std::string WriteTextureBlob(const TextureBlobHeader& header, std::string_view data) {
  std::string blob;
  AppendField(blob, header);
  return blob.append(data);
}

int64_t TextureBlobSize(const TextureBlobHeader& header) {
  auto size = static_cast<int64_t>(sizeof(header));
  // A 4 by 4 RGBA texture with levels takes 8 + 64 + 16 + 4 = 92 bytes.
  for (int level = 0; level < LevelCountOf(header); ++level) size += LevelSizeOf(header, level);
  return size;
}

StoredPixels ReadTextureData(const TextureBlobHeader& header, const TextureDataReader& read) {
  const PixelFormat format = FormatOf(header);
  const int levels = LevelCountOf(header);
  if (format != PixelFormat::Rgba) {
    // Block formats stay compressed, so all levels are fetched in one read. The header is
    // subtracted because the reader's offsets start after it.
    std::string blocks(static_cast<size_t>(TextureBlobSize(header) - static_cast<int64_t>(sizeof(header))),
                       '\0');
    read(0, blocks);
    return {format, header.width, header.height, levels, std::move(blocks)};
  }
  std::vector<Image> images;
  int64_t offset = 0;
  for (int level = 0; level < levels; ++level) {
    Image& image =
        images.emplace_back(std::max(header.width >> level, 1), std::max(header.height >> level, 1));
    const std::span<Pixel> pixels = image.Pixels();
    // Each level is read straight into its own image; for 4 by 4 pixels the offsets are 0, 64 and
    // 80.
    read(offset, {reinterpret_cast<char*>(pixels.data()), pixels.size_bytes()});
    offset += static_cast<int64_t>(pixels.size_bytes());
  }
  return WithLevels(std::move(images));
}

// Plain pixels are kept as they are. Any other texture keeps a copy of its data until it is given a source of
// its own to read them again from.
AssetPtr<Texture> ReadTextureBlob(std::string_view blob, std::string name) {
  const auto [header, data] = Parse(blob);
  const auto filter = static_cast<TextureFilter>(header.filter);
  const auto wrap = static_cast<TextureWrap>(header.wrap);
  AssetPtr<Texture> texture;
  if (header.format == TextureBlobHeader::kRgba32 && header.mipCount <= 1) {
    texture = MakeAsset<Texture>(Image::FromBytes(header.width, header.height, data), filter, wrap);
  } else {
    // `data` is a view of the caller's blob, but the texture may call its source later. The shared
    // copy stays alive as long as the function that captures it.
    const auto kept = std::make_shared<const std::string>(data);
    texture = MakeAsset<Texture>(
        glm::ivec2(header.width, header.height),
        [header, kept] { return ReadTextureData(header, ReaderOf(*kept)); }, filter, wrap);
  }
  texture->SetName(std::move(name));
  return texture;
}

// Skips Parse and its length check, so the first eight bytes are enough.
TextureBlobHeader ReadTextureBlobHeader(std::string_view blob) {
  FieldReader in(blob);
  return Check(in.Read<TextureBlobHeader>());
}

StoredPixels ReadTextureBlobPixels(std::string_view blob) {
  const auto [header, data] = Parse(blob);
  return ReadTextureData(header, ReaderOf(data));
}

}  // namespace zambro
