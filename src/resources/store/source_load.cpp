/*
 * Turns an index entry into a loaded object before returning to the caller. LoadSync branches on
 * the entry's source type, and LoadPackage branches again on the file type. ObjectOfFile makes the
 * object once a package file's bytes have been read. A load that fails gives an empty result, so
 * callers have to test it.
 */
#include "resources/store/source_load.h"

#include "core/files/raw_data.h"
#include "core/logging/log.h"
#include "platform/assets/text_asset.h"
#include "platform/package/asset_bundle.h"
#include "platform/package/builtin_resources.h"
#include "platform/render/texture.h"
#include "resources/store/bundle_request.h"
#include "resources/store/load_timer.h"
#include "resources/store/pkg_bundle_worker.h"
#include "resources/store/raw_carriers.h"
#include "resources/store/sources.h"

namespace zambro {
namespace {

LoadedObject CheckRawAssetText(const AssetPtr<Asset>& asset, LoadAs type) {
  // A missing asset passes through unchanged, so that it is not also reported as a failed
  // conversion.
  if (!asset || type != LoadAs::RawAsset) return asset;
  if (const AssetPtr<TextAsset> text = AssetCast<TextAsset>(asset)) return CarrierOf(text);
  FWDebugUtil::LogError("CheckRawAssetText failed : convert {0} to RawAsset", asset->Type().name);
  return {};
}

// Assets after the first are ignored, and an empty bundle gives null.
AssetPtr<Asset> FirstAssetOf(AssetBundle& bundle) {
  const std::vector<AssetPtr<Asset>> assets = bundle.LoadAllAssets();
  return assets.empty() ? nullptr : assets.front();
}

AssetPtr<Asset> LoadPackageBundle(const Rodh3AssetInfo& entry) {
  const PackageInfo& package = sources::PackageOf(entry);
  const std::optional<uint64_t> offset = sources::BundleOffsetOf(entry);
  if (!offset) {
    FWDebugUtil::LogError(
        "PkgBundleMgr error : LoadPackage, getRawFileInfo failed, name={0}, rodh3 uri={1}, rodh3 offset={2}, "
        "file data={3}",
        entry.name, package.fileUri, package.offset, entry.mFileData);
    return nullptr;
  }

  // The engine does not open a bundle twice.
  const auto* request = dynamic_cast<const BundleRequest*>(PkgBundleWorker::FindRequest(entry).Get());
  // A request may be found that has no open bundle; the load then goes on and opens one here.
  if (const std::shared_ptr<AssetBundle> open = request != nullptr ? request->OpenBundle() : nullptr) {
    FWDebugUtil::LogError("LoadPackage, Use async request result, {0}", entry.name);
    return FirstAssetOf(*open);
  }

  const std::shared_ptr<AssetBundle> bundle = AssetBundle::LoadFromFile(package.fileUri, *offset);
  if (!bundle) {
    FWDebugUtil::LogError(
        "AssetBundle.LoadFromFile failed, name={0}, rodh3 uri={1}, rodh3 offset={2}, file data={3}, "
        "found req={4}",
        entry.name, package.fileUri, package.offset, entry.mFileData, request != nullptr);
    return nullptr;
  }
  // The name is listed only while this function has the bundle open. The returns above come before
  // it, so they have nothing to erase.
  PkgBundleMgr::mAssetBundlesLoaded[std::string(entry.name)] = 1;
  AssetPtr<Asset> asset = FirstAssetOf(*bundle);
  // The asset is taken out first, because the bundle can give out nothing once it is unloaded.
  bundle->Unload(false);
  PkgBundleMgr::mAssetBundlesLoaded.erase(std::string(entry.name));
  return asset;
}

LoadedObject LoadPackage(const Rodh3AssetInfo& entry) {
  switch (entry.mFileType) {
    case Rodh3FileType::Raw:
      LoadTimer::Mark("LoadPackage.Raw");
      return ObjectOfFile(entry, sources::PackageOf(entry).Read(entry.mFileData));
    case Rodh3FileType::Texture2D:
      LoadTimer::Mark("LoadPackage.Texture2D");
      return AssetPtr<Asset>(
          PkgBundleMgr::LoadTexture(entry.name, sources::PackageOf(entry).handle, entry.mFileData));
    case Rodh3FileType::AssetBundle:
      LoadTimer::Mark("LoadPackage.AssetBundle");
      return LoadPackageBundle(entry);
  }
  // The file type is cast from four bits of the package's record, so a value that matches no case
  // can arrive here.
  return {};
}

AssetPtr<Asset> LoadBundleAsset(const Rodh3AssetInfo& entry) {
  LoadTimer::Mark("AssetBundle.LoadAsset");
  AssetPtr<Asset> asset = sources::BundleOf(entry).LoadAsset(sources::AssetNameOf(entry));
  if (!asset) FWDebugUtil::LogError("LoadSync error : AssetBundle.LoadAsset failed : {0}", entry.name);
  return asset;
}

}  // namespace

LoadedObject LoadSync(Rodh3AssetInfo& entry, LoadAs type) {
  ++PkgBundleMgr::mLoadCount;
  // Lives until the function returns, so it spans the whole load whichever case is taken.
  const Rodh3AssetInfo::Loading loading(entry);
  switch (entry.mSourceType) {
    // The requested type plays no part for a package, where the entry's own file type decides.
    case SourceType::Package: return LoadPackage(entry);
    case SourceType::AssetBundle: return CheckRawAssetText(LoadBundleAsset(entry), type);
    case SourceType::Resources: return CheckRawAssetText(builtin_resources::Load(entry.name), type);
  }
  FWDebugUtil::LogError("LoadSync : bad source type {0}", entry.mSourceType);
  return {};
}

LoadedObject ObjectOfFile(const Rodh3AssetInfo& entry, RawData file) {
  if (!file.valid()) return {};
  if (entry.mFileType == Rodh3FileType::Raw) return CarrierOf(std::string(entry.name), std::move(file));
  // The texture is made from a view, so file must keep its bytes through this call; it gives them
  // up on return. The carrier above takes the buffer over instead.
  AssetPtr<Texture> texture = PkgBundleMgr::LoadTexture(entry.name, file.View());
  // The texture was made from plain bytes, so its package and file index are attached afterwards.
  // LoadPackage hands both to LoadTexture directly.
  if (texture) PkgBundleMgr::SetTextureSource(*texture, sources::PackageOf(entry).handle, entry.mFileData);
  return AssetPtr<Asset>(std::move(texture));
}

}  // namespace zambro
