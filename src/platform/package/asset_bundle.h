// Asset bundles: containers of textures, sounds, fonts, texts, templates and data assets. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/text/strings.h"

namespace zambro {

class AssetBundleCreateRequest;
class AssetBundleRequest;
class Container;

// An asset's full name is like "Assets/Data/ui/main.png". It also answers, in any letter case, to its store
// name
// ("ui/main") and to its short names ("main.png", "main"); among equals the first in the bundle wins.
class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
 public:
  static constexpr std::string_view kDataFolder = "Assets/Data/";
  // Below the data folder, the path from there without its extension; elsewhere the full name.
  static std::string_view StoreName(std::string_view fullName);

  // Gives the asset of a store name, or null.
  using Resolver = std::function<AssetPtr<Asset>(const std::string& name)>;

  // An asset that a template or data asset names is looked for in its own bundle, then through this hook,
  // then among the built-in resources.
  static void SetResolver(Resolver resolver);

  // `path` may name the application package or a file in it (see application_package.h). Null, with a
  // warning, when the bundle is missing or damaged, and when that same bundle is open or being opened
  // already.
  static std::shared_ptr<AssetBundle> LoadFromFile(std::string_view path, uint64_t offset = 0);
  static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(std::string_view path,
                                                                     uint64_t offset = 0);

  static int OpenCount();

  ~AssetBundle();

  // The full names, in the bundle's order.
  const std::vector<std::string>& GetAllAssetNames() const { return mNames; }

  // Null when there is no such asset; null and an error line when it is damaged. For as long as an asset
  // lives, loading it again gives the same object.
  AssetPtr<Asset> LoadAsset(std::string_view name);
  AssetPtr<Asset> LoadByStoreName(std::string_view name);
  std::vector<AssetPtr<Asset>> LoadAllAssets();

  std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view name);
  std::shared_ptr<AssetBundleRequest> LoadByStoreNameAsync(std::string_view name);
  std::shared_ptr<AssetBundleRequest> LoadAllAssetsAsync();

  // Closes the bundle, which then holds nothing. Dropping the last pointer to it does `Unload(false)`.
  void Unload(bool destroyLoadedAssets);

 private:
  friend class AssetBundleRequest;
  using NameTable = IgnoreCaseMap<size_t>;

  struct Slot {
    Ref<Asset> asset;
    bool isLoading = false;
  };

  AssetBundle(std::shared_ptr<const Container> container, std::string location);

  std::optional<size_t> Find(std::string_view name) const;
  std::shared_ptr<AssetBundleRequest> Request(std::optional<size_t> position);
  AssetPtr<Asset> Load(std::optional<size_t> position, std::optional<std::string> bytes = std::nullopt);
  AssetPtr<Asset> Resolve(const std::string& name);

  std::shared_ptr<const Container> mContainer;
  std::string mLocation;
  std::vector<std::string> mNames;
  std::vector<Slot> mSlots;
  NameTable mByFullName;
  NameTable mByStoreName;
  NameTable mByShortName;
};

// Opening reads only the index, so this request is done from the start.
class AssetBundleCreateRequest {
 public:
  explicit AssetBundleCreateRequest(std::shared_ptr<AssetBundle> bundle) : mBundle(std::move(bundle)) {}

  bool IsDone() const { return true; }
  const std::shared_ptr<AssetBundle>& GetAssetBundle() const { return mBundle; }

 private:
  std::shared_ptr<AssetBundle> mBundle;
};

// Assets on their way: another thread reads and inflates them, and the main thread makes the objects.
class AssetBundleRequest {
 public:
  // A null bundle gives a request that is done, with nothing.
  AssetBundleRequest(std::shared_ptr<AssetBundle> bundle, std::vector<size_t> positions);

  // To be polled once a frame. The second poll waits for whatever reading is left, so a load takes the same
  // number of frames on every machine.
  bool IsDone();

  // Both finish the request if need be. Assets that failed are left out.
  AssetPtr<Asset> GetAsset();
  const std::vector<AssetPtr<Asset>>& GetAllAssets();

 private:
  void Finish();

  std::shared_ptr<AssetBundle> mBundle;
  std::vector<size_t> mPositions;
  std::future<std::vector<std::optional<std::string>>> mReading;
  std::vector<AssetPtr<Asset>> mAssets;
  bool mWasPolled = false;
};

}  // namespace zambro
