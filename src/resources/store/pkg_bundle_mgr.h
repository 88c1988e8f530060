// The package store: finds every asset and raw file by name, in any letter case, and loads it. Downloaded
// content wins over shipped content and bundles over packages; a name that none has is a built-in resource.
// Main thread only.
//
// Its members lie by topic in resources/store/, in the files that the sections below name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/files/raw_asset.h"
#include "core/files/raw_data.h"
#include "platform/text/strings.h"
#include "resources/store/asset_index.h"
#include "resources/store/asset_info.h"
#include "resources/store/package_info.h"
#include "resources/store/request.h"

namespace zambro {

class AssetBundle;
class CharData;
class Texture;
struct ObjectValueCache;

// With `RawAsset`, a text asset arrives in a carrier and any other engine object is a failure.
enum class LoadAs { Object, RawAsset };

class PkgBundleMgr {
 public:
  static constexpr std::string_view mUpdateGameBundleName = "game_update.bytes";
  static constexpr std::string_view mUpdateGCloudBundleName = "gcloud_update.bytes";

  // The index (name_index.cpp).

  // Builds the index, once.
  static void Init();
  // Closes every source and forgets every name. No request may be used afterwards.
  static void Teardown();

  static bool HasIndex();

  // Registers an unknown name as a built-in resource.
  static Rodh3AssetInfo& GetAssetInfo(std::string_view name);
  // Null for an unknown name.
  static Rodh3AssetInfo* FindAssetInfo(std::string_view name);
  static bool Exists(std::string_view name) { return !name.empty() && FindAssetInfo(name) != nullptr; }
  // A texture read straight from a package's entry, which the store can read again: only such a texture is
  // the store's own to destroy, since a bundle keeps its own.
  static bool IsPackageTexture(std::string_view name);
  // The names of bundles and packages below a folder, at any depth, sorted.
  static std::vector<std::string> GetFiles(std::string_view dir);

  // Sources (sources.cpp). A download opens only when it is whole and signed for the shipped key.

  static std::unique_ptr<PackageInfo> OpenPkg(const std::string& downloadPath);
  static std::unique_ptr<PackageInfo> OpenPkgInAssets(const std::string& fileName);
  static std::shared_ptr<AssetBundle> OpenDownloadedBundle(const std::string& downloadPath);
  // Registers the package's names that `index` does not hold yet.
  static void LoadPkg(AssetIndex& index, const PackageInfo& packageInfo, uint32_t position);

  // Loads (loads.cpp). A name that has failed is never tried again.

  // An AssetPtr<T>, or for RawAsset a shared carrier; null when the name is missing or something else.
  template <class T>
  static auto Load(std::string_view name) {
    return Load(name, std::is_same_v<T, RawAsset> ? LoadAs::RawAsset : LoadAs::Object).template As<T>();
  }
  static LoadedObject Load(std::string_view name, LoadAs type = LoadAs::Object);

  // What is loaded already. It never loads.
  template <class T>
  static auto GetAsset(std::string_view name) {
    return GetAsset(name).template As<T>();
  }
  static LoadedObject GetAsset(std::string_view name);

  // Loads a known name and holds its object through every sweep.
  static LoadedObject Cache(std::string_view name);
  static bool MarkCache(std::string_view name, bool isCached);

  // Raw files and text assets arrive as carriers. Null only before the store and its worker have started.
  static RequestPtr LoadAsync(std::string_view name);
  // The same, but what would wait for the pump is loaded at once (request_pump.cpp).
  static RequestPtr LoadAsyncBoost(std::string_view name);

  static int32_t RequestCount();
  static bool CheckAsyncRequest(std::string_view name);

  // Asks for a sweep of the assets that nothing holds. It runs once no request is active.
  static void UnloadUnusedAssets() { mPostUnloadUnusedAssets = true; }
  // Drops the handles of objects that are gone (name_index.cpp).
  static void ValidateAssetInfos();
  // The textures that are loaded now, of any source, in the index's order: for counts of what the game holds.
  static std::vector<AssetPtr<Texture>> LoadedTextures();

  // `prefix` followed by `file`, joined once for each pair. The result lasts as long as the program.
  static const std::string& CacheConcat(std::string_view prefix, std::string_view file);

  // A slot for what a caller has worked out about an asset (value_cache.cpp). It holds the asset until it has
  // gone unused for long, or until the next sweep.
  static ObjectValueCache& GetValueCache(const AssetPtr<Asset>& obj);
  static void ClearCacheValue();
  static void UpdateValueCache();

  // Grows whenever something is loaded.
  static inline int32_t mLoadCount = 0;
  // While it is set the pump loads without waiting; the count is of the loads asked for meanwhile.
  static inline bool mForceSync = false;
  static inline int32_t mForceSyncCount = 0;
  // From the asking for a sweep to its end, and from its start to its end.
  static inline bool mPostUnloadUnusedAssets = false;
  static inline bool mUnloadUnusedAssets = false;

  // The pump (request_pump.cpp).

  static void DoUpdateRequests();
  // True until the application has started. More work is then done in each frame.
  static bool IsAnyLoading();
  // The names of the bundles inside packages that are open now.
  static inline StringMap<int32_t> mAssetBundlesLoaded;

  // Plain files (file_reads.cpp): raw package entries and built-in texts, never the assets of a bundle. A
  // missing one is not logged. The AB forms prefer the file `file + e` of the developer's override folder.

  static std::optional<std::string> LoadText(std::string_view file);
  static std::optional<std::string> ABLoadText(std::string_view file, std::string_view e);
  static RawData LoadRaw(std::string_view file);
  static RawData ABLoadRaw(std::string_view file, std::string_view e);
  static std::optional<std::string> LoadBytes(std::string_view file);
  static std::optional<std::string> ABLoadBytes(std::string_view file, std::string_view e);
  // The disk file `dir + file + e` as UTF-8, by its byte-order mark.
  static std::optional<std::string> LoadReplacementBytes(std::string_view dir, std::string_view file,
                                                         std::string_view e);

  // The lines that are not empty.
  static std::vector<std::string> ABLoadLines(std::string_view bytes);
  static std::vector<std::string> LoadLines(const CharData& chars);

  // Where a texture blob's data begins, past its header.
  static constexpr int32_t TextureDataOffset = 8;
  // A texture from its blob, or null.
  static AssetPtr<Texture> LoadTexture(std::string_view file, std::string_view blob);
  // The same from a package's entry, or null. Its pixels are read when it is first drawn.
  static AssetPtr<Texture> LoadTexture(std::string_view file, PackageHandle package, int32_t fileIndex);
  // Lets a texture of that entry drop its pixels once they are copied, and read them there again. Packages
  // stay open while the game runs.
  static void SetTextureSource(Texture& texture, PackageHandle package, int32_t fileIndex);
  static AssetPtr<Texture> LoadTextureAuto(std::string_view file, std::string_view blob) {
    return LoadTexture(file, blob);
  }
};

}  // namespace zambro
