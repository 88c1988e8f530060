#include "platform/package/bundle_assets.h"

#include <stdexcept>

#include "platform/assets/text_asset.h"
#include "platform/device/paths.h"

namespace zambro {

AssetPtr<Asset> MakeBundleAsset(BundleAssetType type, std::string_view storeName, std::string bytes,
                                const AssetResolver& resolver) {
  if (type == BundleAssetType::Description) return ParseAsset(storeName, bytes, resolver);
  if (type != BundleAssetType::Text) throw std::runtime_error("the asset's type is unknown");
  const AssetPtr<Asset> asset = MakeAsset<TextAsset>(std::move(bytes));
  asset->SetName(std::string(paths::FileName(storeName)));
  return asset;
}

}  // namespace zambro
