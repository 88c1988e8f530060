// Makes the asset that one entry of a bundle stands for.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/assets/asset_reader.h"
#include "platform/package/container_format.h"

namespace zambro {

// Reads the entry's bytes from its bundle, for as long as the asset lasts. It throws when it cannot.
using BundleEntryReader = std::function<std::string()>;

// The asset is named after the last part of `storeName`. `bytes` are the entry's when they were read already;
// otherwise a font keeps `read` for its first use, and every other type reads them now. A texture keeps
// `read` too, so as to let go of its pixels. Throws when the bytes are not what the type says.
AssetPtr<Asset> MakeBundleAsset(BundleAssetType type, std::string_view storeName,
                                std::optional<std::string> bytes, const BundleEntryReader& read,
                                const AssetResolver& resolver);

}  // namespace zambro
