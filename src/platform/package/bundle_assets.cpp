#include "platform/package/bundle_assets.h"

#include <stdexcept>

#include "platform/assets/text_asset.h"
#include "platform/audio/audio_clip.h"
#include "platform/device/paths.h"
#include "platform/package/texture_blob.h"
#include "platform/render/font.h"
#include "platform/render/texture.h"

namespace zambro {

AssetPtr<Asset> MakeBundleAsset(BundleAssetType type, std::string_view storeName,
                                std::optional<std::string> bytes, const BundleEntryReader& read,
                                const AssetResolver& resolver) {
  const std::string name(paths::FileName(storeName));
  const auto named = [&name](AssetPtr<Asset> asset) {
    asset->SetName(name);
    return asset;
  };
  const auto bytesNow = [&bytes, &read] { return bytes ? std::move(*bytes) : read(); };
  switch (type) {
    case BundleAssetType::Text: return named(MakeAsset<TextAsset>(bytesNow()));
    case BundleAssetType::Texture: {
      AssetPtr<Texture> texture = ReadTextureBlob(bytesNow(), name);
      // So that it can let go of its pixels once the graphics device holds its copy.
      texture->SetSource([read] { return ReadTextureBlobPixels(read()); });
      return texture;
    }
    case BundleAssetType::Sound: return named(MakeAsset<AudioClip>(bytesNow()));
    // A fallback face of megabytes is read only once a text needs a glyph that its font lacks.
    case BundleAssetType::Font:
      return named(bytes ? MakeAsset<Font>(std::move(*bytes)) : MakeAsset<Font>(FontFileReader(read)));
    case BundleAssetType::Description: return ParseAsset(storeName, bytesNow(), resolver);
  }
  throw std::runtime_error("the asset's type is unknown");
}

}  // namespace zambro
