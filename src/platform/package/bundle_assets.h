// Makes the asset that one entry of a bundle stands for.
#pragma once

#include <string>
#include <string_view>

#include "platform/assets/asset_reader.h"
#include "platform/package/container_format.h"

namespace zambro {

// The asset is named after the last part of `storeName`. Throws when the bytes are not what the type says.
AssetPtr<Asset> MakeBundleAsset(BundleAssetType type, std::string_view storeName, std::string bytes,
                                const AssetResolver& resolver);

}  // namespace zambro
