// A load that the main thread advances in steps: a built-in resource, an asset of a bundle, or a bundle
// inside a package. For the store only.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "resources/store/request.h"

namespace zambro {

class AssetBundle;
class AssetBundleCreateRequest;
class AssetBundleRequest;
struct PrefabRefRequest;

class BundleRequest final : public Request {
 public:
  enum class State : uint8_t {
    None,
    ResourcesWait,
    ResourcesLoad,
    BundleWait,
    BundleCreate,
    BundleLoad,
    AssetFileWait,
    AssetFileLoad
  };

  // True when the step started an operation that is finished already, so that the next need not wait.
  bool Step();
  // Drops whatever is under way and loads at once.
  void LoadRequestSync(std::string_view scope);
  // Drops whatever is under way, and closes the package's bundle if that is open.
  void Stop();

  // The bundle inside a package that the request has open, or null.
  std::shared_ptr<AssetBundle> OpenBundle() const;

  State mIsState = State::None;
  // The object has been read. The request is done only once that is committed.
  bool mAssetIsDone = false;
  LoadedObject mAssetObj;
  // Set while the request waits for the assets that its object refers to.
  PrefabRefRequest* mGroup = nullptr;

 private:
  void OnDispose() override;

  bool Start();
  bool StartBundle();
  bool StartAssets();
  bool Await(std::shared_ptr<AssetBundleRequest> operation, State state);
  void LoadAsset(const AssetPtr<Asset>& obj);

  std::shared_ptr<AssetBundleCreateRequest> mBundleReq;
  std::shared_ptr<AssetBundleRequest> mAssetReq;
};

}  // namespace zambro
