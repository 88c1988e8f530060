/*
 * Advances a single load on the main thread, one state at a time. In a Wait state nothing has
 * begun yet; Step starts an operation there and polls it on later calls. A bundle inside a package
 * needs two operations, opening it and then loading its assets, while the other two kinds need
 * one. Loads that run to their end, failed ones included, finish in LoadAsset, which keeps the
 * object, sets mAssetIsDone and returns the state to None.
 */
#include "resources/store/bundle_request.h"

#include <utility>

#include "platform/assets/text_asset.h"
#include "platform/package/asset_bundle.h"
#include "platform/package/builtin_resources.h"
#include "resources/store/load_timer.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "resources/store/raw_carriers.h"
#include "resources/store/request_cache.h"
#include "resources/store/source_load.h"
#include "resources/store/sources.h"

namespace zambro {
namespace {

using State = BundleRequest::State;

std::string_view ForcedScopeOf(State waiting) {
  if (waiting == State::ResourcesWait) return "[Boost sync]BundleRequest.State.ResourcesWait";
  if (waiting == State::BundleWait) return "[Boost sync]BundleRequest.State.BundleWait";
  return "[Boost sync]BundleRequest.State.AssetWait";
}

}  // namespace

bool BundleRequest::Step() {
  const Rodh3AssetInfo::Loading loading(*mAssetInfo);  // Making the object loads what it names.
  switch (mIsState) {
    case State::ResourcesWait:
    case State::BundleWait:
    case State::AssetFileWait:
      // Forcing affects a request only before it has begun; one already in a Create or Load state
      // goes on being polled.
      if (!PkgBundleMgr::mForceSync) return Start();
      LoadRequestSync(ForcedScopeOf(mIsState));
      break;
    case State::BundleCreate: return mBundleReq->IsDone() && StartAssets();
    case State::ResourcesLoad:
    case State::BundleLoad:
    case State::AssetFileLoad:
      if (mAssetReq->IsDone()) LoadAsset(mAssetReq->GetAsset());
      break;
    case State::None: break;
  }
  return false;
}

bool BundleRequest::Start() {
  const Rodh3AssetInfo& entry = *mAssetInfo;
  if (mIsState == State::BundleWait) return StartBundle();
  if (mIsState == State::ResourcesWait) {
    const LoadTimer timer("BundleRequest.State.ResourcesWait", entry.name);
    return Await(builtin_resources::LoadAsync(entry.name), State::ResourcesLoad);
  }
  const LoadTimer timer("BundleRequest.State.AssetWait", entry.name);
  return Await(sources::BundleOf(entry).LoadAssetAsync(sources::AssetNameOf(entry)), State::AssetFileLoad);
}

bool BundleRequest::StartBundle() {
  const Rodh3AssetInfo& entry = *mAssetInfo;
  const LoadTimer timer("BundleRequest.State.BundleWait", entry.name);
  const std::optional<uint64_t> offset = sources::BundleOffsetOf(entry);
  // Without an offset there is nothing to open, so the request ends at once with no object but
  // still counts as read.
  if (!offset) {
    LoadAsset(nullptr);
    return false;
  }
  mBundleReq = AssetBundle::LoadFromFileAsync(sources::PackageOf(entry).fileUri, *offset);
  // The mark stands while mBundleReq is set; Stop erases it when it closes the bundle.
  PkgBundleMgr::mAssetBundlesLoaded[std::string(entry.name)] = 1;
  mIsState = State::BundleCreate;
  return mBundleReq->IsDone();
}

bool BundleRequest::StartAssets() {
  const LoadTimer timer("BundleRequest.State.BundleCreate", mAssetInfo->name);
  if (const auto bundle = OpenBundle()) return Await(bundle->LoadAllAssetsAsync(), State::BundleLoad);
  LoadAsset(nullptr);
  return false;
}

bool BundleRequest::Await(std::shared_ptr<AssetBundleRequest> operation, State state) {
  mAssetReq = std::move(operation);
  mIsState = state;
  return mAssetReq->IsDone();
}

void BundleRequest::LoadRequestSync(std::string_view scope) {
  const LoadTimer timer(scope, mAssetInfo->name);
  // Closes a bundle that is open and removes its mark before the synchronous load starts.
  Stop();
  LoadAsset(LoadSync(*mAssetInfo, LoadAs::Object).asset);
}

void BundleRequest::LoadAsset(const AssetPtr<Asset>& obj) {
  const AssetPtr<TextAsset> text = AssetCast<TextAsset>(obj);
  mAssetObj = text ? CarrierOf(text) : LoadedObject(obj);
  mAssetIsDone = true;
  mIsState = State::None;
  // Comes after the object is kept, because it lets go of the operation that gave it.
  Stop();
}

void BundleRequest::Stop() {
  mAssetReq = nullptr;
  // Built-in resources and asset files set no mBundleReq, so they have no bundle to close and no
  // mark to erase.
  if (!mBundleReq) return;
  if (const auto bundle = OpenBundle()) bundle->Unload(false);
  mBundleReq = nullptr;
  PkgBundleMgr::mAssetBundlesLoaded.erase(std::string(mAssetInfo->name));
}

std::shared_ptr<AssetBundle> BundleRequest::OpenBundle() const {
  return mBundleReq ? mBundleReq->GetAssetBundle() : nullptr;
}

void BundleRequest::OnDispose() {
  Clear();
  mAssetIsDone = false;
  mAssetObj = {};
  PutRequest(*this);
}

}  // namespace zambro
