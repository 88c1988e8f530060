/*
 * Moves pending loads forward by a bounded number of steps per pass, then the requests that wait
 * for dependencies, then the value cache. A sweep of unused assets that was asked for goes first
 * and can hold back a whole pass. LoadAsyncBoost finishes one request outside this loop, but ends
 * in the same PostProcessBundleRequest, which takes the request off the worker's list and then
 * either leaves it to a dependency group or completes it.
 */
#include <exception>
#include <utility>

#include "core/app/game_global.h"
#include "core/logging/log.h"
#include "platform/device/system.h"
#include "resources/store/bundle_request.h"
#include "resources/store/dependency_groups.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "resources/store/pkg_bundle_worker.h"

namespace zambro {
namespace {

constexpr int kStartUpStepsPerPass = 100;
constexpr int kStepsPerPass = 10;
constexpr size_t kNormalPriorityFrom = 20;
constexpr size_t kHighPriorityFrom = 30;

LoadingPriority PriorityFor(size_t pendingCount) {
  // After start-up, 19 pending requests give BelowNormal, 20 give Normal and 30 give High.
  if (PkgBundleMgr::IsAnyLoading() || pendingCount >= kHighPriorityFrom) return LoadingPriority::High;
  return pendingCount >= kNormalPriorityFrom ? LoadingPriority::Normal : LoadingPriority::BelowNormal;
}

// True while the sweep keeps everything else waiting. It takes two passes, so that what was destroyed in the
// frame of the first is really gone, and has let go of its assets, when they are counted.
bool UpdateSweep() {
  if (!PkgBundleMgr::mPostUnloadUnusedAssets) return false;
  if (!PkgBundleMgr::mUnloadUnusedAssets) {
    // Requests still under way put the sweep off, and false lets this pass go on loading them.
    if (PkgBundleMgr::RequestCount() > 0) return false;
    // The cache's entries hold references to their assets, which would keep those assets in use
    // when the sweep counts.
    PkgBundleMgr::ClearCacheValue();
    PkgBundleMgr::mUnloadUnusedAssets = true;
    FWDebugUtil::Log("Resources.UnloadUnusedAssets, wait");
    return true;
  }
  assets::SweepUnused();
  PkgBundleMgr::mUnloadUnusedAssets = false;
  PkgBundleMgr::mPostUnloadUnusedAssets = false;
  FWDebugUtil::Log("Resources.UnloadUnusedAssets, done");
  return false;
}

void PostProcessBundleRequest(PkgBundleWorker& worker, BundleRequest& request) {
  std::erase(worker.bundleRequests, &request);
  if (!dependency_groups::AddAssetRefRequest(request))
    worker.Complete(request, std::exchange(request.mAssetObj, {}));
}

void UpdateBundleRequest(PkgBundleWorker& worker) {
  const std::vector<BundleRequest*>& pending = worker.bundleRequests;
  const int limit = PkgBundleMgr::IsAnyLoading() ? kStartUpStepsPerPass : kStepsPerPass;
  size_t position = 0;
  for (int step = 0; step < limit && position < pending.size(); ++step) {
    BundleRequest& request = *pending[position];
    if (request.Step()) continue;
    if (request.mAssetIsDone) {
      ++PkgBundleMgr::mLoadCount;
      // This erases from the list that pending refers to, so the next request slides into the same
      // position, and position must not advance.
      PostProcessBundleRequest(worker, request);
    } else {
      device::SetLoadingPriority(PriorityFor(pending.size()));
      ++position;
    }
  }
}

}  // namespace

bool PkgBundleMgr::IsAnyLoading() { return !GameGlobal::IsAppStarted; }

void PkgBundleMgr::DoUpdateRequests() {
  if (UpdateSweep()) return;
  try {
    UpdateBundleRequest(*PkgBundleWorker::mInstance);
    dependency_groups::UpdateAssetRefRequest();
    UpdateValueCache();
  } catch (const std::exception& error) {
    FWDebugUtil::LogError("PkgBundleMgr.UpdateRequests error : {0}", error);
  }
}

RequestPtr PkgBundleMgr::LoadAsyncBoost(std::string_view name) {
  RequestPtr request = LoadAsync(name);
  auto* stepped = dynamic_cast<BundleRequest*>(request.Get());
  // One that waits for its dependencies has been read already.
  if (stepped == nullptr || stepped->mGroup != nullptr) return request;

  stepped->LoadRequestSync("LoadAsyncBoost: LoadSync");
  PostProcessBundleRequest(*PkgBundleWorker::mInstance, *stepped);
  return request;
}

}  // namespace zambro
