/*
 * Takes requests from posting to completion on the main thread. Data requests go to the loader
 * threads and come back through TakeFinished, while bundle requests wait in bundleRequests for the
 * store's pump. Both kinds sit in activeRequests, which keeps them alive while the queues hold
 * bare pointers. Each frame commits finished reads up to a limit and then runs the pump.
 */
#include "resources/store/pkg_bundle_worker.h"

#include <utility>

#include "core/logging/log.h"
#include "core/routines/coroutine_tool.h"
#include "platform/scene/scene_object.h"
#include "resources/store/bundle_request.h"
#include "resources/store/data_request.h"
#include "resources/store/dependency_groups.h"
#include "resources/store/load_timer.h"
#include "resources/store/loader_threads.h"
#include "resources/store/pkg_bundle_mgr.h"

namespace zambro {
namespace {

// Making a texture is slow, so a running game takes only a few in each frame.
constexpr int kStartUpCommitsPerFrame = 100;
// At this rate ten finished reads take five frames to commit.
constexpr int kCommitsPerFrame = 2;

}  // namespace

PkgBundleWorker::PkgBundleWorker() = default;
PkgBundleWorker::~PkgBundleWorker() = default;

void PkgBundleWorker::Init() {
  if (mInstance) return;
  mInstance = SceneObject::Create("PkgBundleWorker")->AddComponent<PkgBundleWorker>();
  mInstance->mThreads = std::make_unique<LoaderThreads>();
  mInstance->StartRoutine(mInstance->WorkUpdateProc());
  CoroutineTool::SetUnloadWatch(
      {[] { return PkgBundleMgr::mPostUnloadUnusedAssets; }, PkgBundleMgr::RequestCount});
}

void PkgBundleWorker::EnableWork2(bool enabled) {
  if (mInstance) mInstance->mThreads->EnableSecond(enabled);
}

void PkgBundleWorker::Flush(int32_t c) {
  if (!mInstance) return;
  while (c > 0 && mInstance->mThreads->ReadOne()) --c;
  // The frame's limit holds here too: in a running game Flush(10) may do ten reads but commits at
  // most two.
  mInstance->DoUpdateMain();
}

void PkgBundleWorker::Reset() {
  if (!mInstance) return;
  mInstance->Abandon();
  // Abandon has left mThreads null while the routine runs on, so new threads must be there before
  // its next turn. The second one is disabled again.
  mInstance->mThreads = std::make_unique<LoaderThreads>();
}

RequestPtr PkgBundleWorker::FindRequest(const Rodh3AssetInfo& entry) {
  if (!mInstance) return nullptr;
  const auto found = mInstance->activeRequests.find(&entry);
  return found != mInstance->activeRequests.end() ? found->second : nullptr;
}

void PkgBundleWorker::PostDataRequest(DataRequest& req) {
  activeRequests[req.mAssetInfo] = RequestPtr(&req);
  // Must come before Post, since a loader thread may take the request as soon as it is queued.
  req.Prepare();
  mThreads->Post(req);
}

void PkgBundleWorker::PostBundleRequest(BundleRequest& req) {
  activeRequests[req.mAssetInfo] = RequestPtr(&req);
  bundleRequests.push_back(&req);
}

void PkgBundleWorker::Complete(Request& req, const LoadedObject& obj) {
  // The map may own the last reference, so this one keeps the request alive past the erase.
  const RequestPtr held(&req);
  activeRequests.erase(req.mAssetInfo);
  // Finishes without a result first, so that the request is done even if Commit throws.
  req.Finish({});
  req.Finish(req.mAssetInfo->Commit(obj));
}

Routine PkgBundleWorker::WorkUpdateProc() {
  while (true) {
    co_yield NextFrame{};
    DoUpdateMain();
    PkgBundleMgr::DoUpdateRequests();
  }
}

void PkgBundleWorker::DoUpdateMain() {
  const int limit = PkgBundleMgr::IsAnyLoading() ? kStartUpCommitsPerFrame : kCommitsPerFrame;
  for (int count = 0; count < limit; ++count) {
    DataRequest* request = mThreads->TakeFinished();
    if (request == nullptr) return;

    LoadedObject obj;
    LogFailureOf([&] {
      const LoadTimer timer("OnMain", request->mAssetInfo->name, LoadTimer::kBigPackageRequest);
      obj = request->OnMain();
    });
    // Must come before Complete, which may release the request.
    request->Free();
    LogFailureOf([&] { Complete(*request, obj); });
  }
}

void PkgBundleWorker::Abandon() {
  // Waits for the reads in hand, so no thread still uses a request that is freed below.
  mThreads = nullptr;
  dependency_groups::Clear();
  for (BundleRequest* request : bundleRequests) request->Stop();
  bundleRequests.clear();
  // The map is emptied before the loop, so whatever Finish sets off finds no active request and
  // cannot disturb the iteration.
  for (const auto& [entry, request] : std::exchange(activeRequests, {})) {
    if (auto* read = dynamic_cast<DataRequest*>(request.Get())) read->Free();
    request->Finish({});
  }
}

void PkgBundleWorker::OnDestroy() {
  if (mInstance.Get() != this) return;
  Abandon();
  mInstance = nullptr;
  // mInstance is null by now, so the Reset inside Teardown returns at once and starts no threads.
  if (mIsQuitting) PkgBundleMgr::Teardown();
}

}  // namespace zambro
