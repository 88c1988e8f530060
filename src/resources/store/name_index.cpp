/*
 * Builds and holds the store's index: an entry for each registered name, and a sorted list of
 * names for folder queries. Init raises the flag and runs Build, which registers the sources and
 * then sorts what they gave. The list is filled only there, so a name that GetAssetInfo adds later
 * is found by FindAssetInfo but not listed by GetFiles. Teardown empties everything, after which
 * Init can build again.
 */
#include <algorithm>
#include <exception>
#include <string_view>

#include "core/logging/log.h"
#include "platform/device/files.h"
#include "platform/device/paths.h"
#include "platform/package/asset_bundle.h"
#include "platform/render/texture.h"
#include "resources/store/asset_bundle_uri.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "resources/store/pkg_bundle_worker.h"
#include "resources/store/sources.h"

namespace zambro {
namespace {

// A size to reserve and a threshold for logging, not a hard limit. With 34,999 names nothing is
// logged; with 35,000 an error is, and all of them are still indexed and sorted.
constexpr size_t cMaxFileCount = 35'000;
constexpr std::string_view kBuildFailure = "[PkgBundleMgr]init error : {0}";

struct Index {
  // True from the start of Init until Teardown, even when the build has failed.
  bool mForceInit1st = false;
  AssetIndex mPkgAssetInfosDic;
  // The names of the bundles and packages, sorted.
  std::vector<std::string_view> mResAssetInfos;
};

// Never destroyed: a cached asset's destructor may use other statics.
Index& GetIndex() {
  static auto* index = new Index;
  return *index;
}

void SortNames(Index& index) {
  const size_t count = index.mPkgAssetInfosDic.Size();
  if (count >= cMaxFileCount)
    FWDebugUtil::LogError("cMaxFileCount overflow : {0} < {1}", cMaxFileCount, count);
  index.mResAssetInfos.reserve(count);
  index.mPkgAssetInfosDic.ForEach(
      [&index](const Rodh3AssetInfo& entry) { index.mResAssetInfos.emplace_back(entry.name); });
  // GetFiles searches with this same comparison. If the two differed, its binary search could miss
  // names.
  std::ranges::sort(index.mResAssetInfos, text::IgnoreCaseLess{});
}

// What a template or data asset names may lie in any source. Other names are left to the built-in resources.
AssetPtr<Asset> Resolve(const std::string& name) {
  // Exists is asked first because Load would register an unknown name, and Exists would then be
  // true for it.
  return PkgBundleMgr::Exists(name) ? PkgBundleMgr::Load(name).asset : nullptr;
}

void Build(Index& index) {
  FWDebugUtil::Log("[AssetBundleUri] m_dir_update = {0}", AssetBundleUri::m_dir_update());
  AssetBundleUri::mIsExistsRes();  // Settles it.
  // Only updates live in these folders. A data folder that cannot hold them still lets the shipped content
  // play, so the build goes on after telling it as it tells its other failures.
  try {
    for (const std::string& folder :
         {AssetBundleUri::m_dir_update(), AssetBundleUri::m_dir_vers(), AssetBundleUri::m_dir_cache()})
      AssetBundleUri::VerifyDir(folder);
  } catch (const FileError& error) {
    FWDebugUtil::LogError(kBuildFailure, error);
  }

  AssetBundle::SetResolver(Resolve);
  index.mPkgAssetInfosDic = {};
  index.mPkgAssetInfosDic.Reserve(cMaxFileCount);
  sources::Register(index.mPkgAssetInfosDic);
  SortNames(index);
}

// For content that was never packed.
std::vector<std::string> GetLooseFiles(const std::string& folder) {
  std::vector<std::string> names;
  for (const std::string& file : files::ListAllFiles(AssetBundleUri::mAppDataPath() + "/Data/" + folder)) {
    if (file.ends_with(".meta")) continue;
    // With the folder "ui/", a listed file "icons\a.png" becomes "ui/icons/a".
    names.push_back(text::ReplaceAll(folder + std::string(paths::WithoutExtension(file)), "\\", "/"));
  }
  return names;
}

}  // namespace

void PkgBundleMgr::Init() {
  Index& index = GetIndex();
  // The flag goes up before the build, so a repeated call returns at once, also after a failed
  // build.
  if (std::exchange(index.mForceInit1st, true)) return;
  FWDebugUtil::Log("[PkgBundleMgr]init start");
  try {
    Build(index);
    FWDebugUtil::Log("[PkgBundleMgr]init done");
  } catch (const std::exception& error) {
    FWDebugUtil::LogError(kBuildFailure, error);
  }
}

void PkgBundleMgr::Teardown() {
  // The worker goes first: its Reset waits for the reads in hand, so no loader thread is still
  // reading when the sources are closed at the end.
  PkgBundleWorker::Reset();
  ClearCacheValue();
  mForceSync = false;
  mForceSyncCount = 0;
  mPostUnloadUnusedAssets = false;
  mUnloadUnusedAssets = false;
  AssetBundle::SetResolver(nullptr);
  // This also lowers mForceInit1st, and drops the sorted views together with the names that they
  // look into.
  GetIndex() = {};
  sources::CloseAll();
}

bool PkgBundleMgr::HasIndex() { return GetIndex().mForceInit1st; }

Rodh3AssetInfo* PkgBundleMgr::FindAssetInfo(std::string_view name) {
  return GetIndex().mPkgAssetInfosDic.Find(name);
}

Rodh3AssetInfo& PkgBundleMgr::GetAssetInfo(std::string_view name) {
  return *GetIndex().mPkgAssetInfosDic.Add(name).first;
}

std::vector<std::string> PkgBundleMgr::GetFiles(std::string_view dir) {
  // An empty folder gives no names, rather than all of them.
  if (dir.empty()) return {};
  const std::string folder = AssetBundleUri::MakeRootPath(std::string(dir));
  const std::vector<std::string_view>& sorted = GetIndex().mResAssetInfos;
  // Also the case before Init. These names come in the order of the directory listing, not sorted.
  if (sorted.empty()) return GetLooseFiles(folder);

  // Names below one folder lie side by side in the sorted list. For "ui/" among "data/a", "ui/a",
  // "UI/b" and "video/c", the range starts at "ui/a" and ends before "video/c", which gives two
  // names.
  const auto first = std::ranges::lower_bound(sorted, std::string_view(folder), text::IgnoreCaseLess{});
  const auto isBelow = [&folder](std::string_view name) { return text::StartsWithIgnoreCase(name, folder); };
  return {first, std::find_if_not(first, sorted.end(), isBelow)};
}

bool PkgBundleMgr::IsPackageTexture(std::string_view name) {
  const Rodh3AssetInfo* const entry = FindAssetInfo(name);
  return entry != nullptr && entry->mSourceType == SourceType::Package &&
         entry->mFileType == Rodh3FileType::Texture2D;
}

std::vector<AssetPtr<Texture>> PkgBundleMgr::LoadedTextures() {
  std::vector<AssetPtr<Texture>> textures;
  GetIndex().mPkgAssetInfosDic.ForEach([&textures](Rodh3AssetInfo& entry) {
    if (AssetPtr<Texture> texture = entry.GetObject().As<Texture>()) textures.push_back(std::move(texture));
  });
  return textures;
}

void PkgBundleMgr::ValidateAssetInfos() {
  GetIndex().mPkgAssetInfosDic.ForEach([](Rodh3AssetInfo& entry) {
    // A disposed carrier tests false as well, so its handle is dropped like that of an object that
    // is gone.
    if (!entry.GetObject()) entry.DropHandle();
  });
}

}  // namespace zambro
