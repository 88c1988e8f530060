#include "platform/package/bundle_assets.h"

#include <stdexcept>

#include "platform/assets/text_asset.h"
#include "platform/audio/audio_clip.h"
#include "platform/device/paths.h"
#include "platform/package/texture_blob.h"
#include "platform/render/font.h"
#include "platform/render/texture.h"

namespace zambro {

AssetPtr<Asset> MakeBundleAsset(BundleAssetType type, std::string_view storeName, std::string bytes,
                                const AssetResolver& resolver) {
  const std::string name(paths::FileName(storeName));
  const auto named = [&name](AssetPtr<Asset> asset) {
    asset->SetName(name);
    return asset;
  };
  switch (type) {
    case BundleAssetType::Text: return named(MakeAsset<TextAsset>(std::move(bytes)));
    case BundleAssetType::Texture: return ReadTextureBlob(bytes, name);
    case BundleAssetType::Sound: return named(MakeAsset<AudioClip>(std::move(bytes)));
    case BundleAssetType::Font: return named(MakeAsset<Font>(std::move(bytes)));
    case BundleAssetType::Description: return ParseAsset(storeName, bytes, resolver);
  }
  throw std::runtime_error("the asset's type is unknown");
}

}  // namespace zambro
