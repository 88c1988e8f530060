// The bundles and packages that the store's index was built from. For the store only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "resources/store/asset_index.h"
#include "resources/store/asset_info.h"
#include "resources/store/package_info.h"

namespace zambro {

class AssetBundle;

namespace sources {

// Opens every source and registers its names, in the order of their precedence. Logs what opened and what did
// not.
void Register(AssetIndex& index);
void CloseAll();

// The source of an entry of that source type.
AssetBundle& BundleOf(const Rodh3AssetInfo& entry);
const PackageInfo& PackageOf(const Rodh3AssetInfo& entry);
// The full name that an entry has in its bundle.
const std::string& AssetNameOf(const Rodh3AssetInfo& entry);

// Where a bundle inside a package starts in the package's file; nothing unless it is stored unchanged.
std::optional<uint64_t> BundleOffsetOf(const Rodh3AssetInfo& entry);

// The lines of a built-in text, as they are; none when it is missing.
std::vector<std::string> BuiltInList(std::string_view name);

inline constexpr std::string_view kBundleList = "ab_idx";
inline constexpr std::string_view kPackageList = "rodh3_idx";

}  // namespace sources
}  // namespace zambro
