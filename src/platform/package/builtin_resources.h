// The resources that are part of the application itself and that no update replaces, by store name. They live
// in one bundle of the shipped content, along with the lists "ab_idx" and "rodh3_idx". Main thread only.
#pragma once

#include <memory>
#include <string_view>

#include "platform/assets/asset.h"
#include "platform/package/asset_bundle.h"

namespace zambro::builtin_resources {

// Null, without a word, when there is no such resource.
AssetPtr<Asset> Load(std::string_view name);

// Never null.
std::shared_ptr<AssetBundleRequest> LoadAsync(std::string_view name);

// The bundle is opened from `folders::Content()` on first use, and again after this or when that folder
// changes.
void Close();

}  // namespace zambro::builtin_resources
