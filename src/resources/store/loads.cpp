/*
 * Answers loads by name, at once or through a request. Both paths look at the entry first: a
 * failed one gives an empty result, and a live object is handed back without another read. After
 * that the synchronous path reads and commits on the spot, while LoadAsync joins the entry's
 * active request or starts one chosen by the entry's source type. Requests that need work are
 * posted to the worker, which keeps them active until they are done.
 */
#include <utility>

#include "core/logging/log.h"
#include "resources/store/bundle_request.h"
#include "resources/store/data_request.h"
#include "resources/store/load_timer.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "resources/store/pkg_bundle_worker.h"
#include "resources/store/request_cache.h"
#include "resources/store/source_load.h"
#include "resources/store/sources.h"

namespace zambro {
namespace {

class RequestDone final : public Request {
  void OnDispose() override {
    Clear();
    PutRequest(*this);
  }
};

// The request is finished before the caller sees it, so a failed or loaded name is answered in the
// same form as a pending one. It never enters activeRequests, so RequestCount leaves it out.
RequestPtr DoneWith(Rodh3AssetInfo& entry, LoadedObject obj) {
  RequestPtr request(&GetRequest<RequestDone>(entry));
  request->Finish(std::move(obj));
  return request;
}

RequestPtr PostBundleRequest(Rodh3AssetInfo& entry, BundleRequest::State state) {
  auto& request = GetRequest<BundleRequest>(entry);
  request.mIsState = state;
  if (state == BundleRequest::State::BundleWait && !sources::BundleOffsetOf(entry)) {
    request.Finish({});
  } else {
    PkgBundleWorker::mInstance->PostBundleRequest(request);
  }
  return RequestPtr(&request);
}

RequestPtr PostPackageRequest(Rodh3AssetInfo& entry) {
  if (entry.mFileType == Rodh3FileType::AssetBundle) {
    return PostBundleRequest(entry, BundleRequest::State::BundleWait);
  }
  // Only raw files and textures go to the loader threads. Any other type that is not a bundle ends
  // at once with an empty result.
  if (entry.mFileType != Rodh3FileType::Raw && entry.mFileType != Rodh3FileType::Texture2D) {
    return DoneWith(entry, {});
  }
  auto& request = GetRequest<DataRequest>(entry);
  PkgBundleWorker::mInstance->PostDataRequest(request);
  return RequestPtr(&request);
}

RequestPtr StartRequest(Rodh3AssetInfo& entry) {
  if (PkgBundleMgr::mForceSync) ++PkgBundleMgr::mForceSyncCount;
  if (PkgBundleMgr::mUnloadUnusedAssets)
    FWDebugUtil::Log("Inner UnloadUnusedAssets LoadAsync {0}", entry.name);
  // Raised before the source has given anything, so a request that ends empty counts too.
  ++PkgBundleMgr::mLoadCount;
  switch (entry.mSourceType) {
    case SourceType::Resources: return PostBundleRequest(entry, BundleRequest::State::ResourcesWait);
    case SourceType::AssetBundle: return PostBundleRequest(entry, BundleRequest::State::AssetFileWait);
    case SourceType::Package: return PostPackageRequest(entry);
  }
  FWDebugUtil::LogError("PkgBundleMgr.Load : bad source type {0} ", entry.mSourceType);
  return nullptr;
}

LoadedObject LoadEntry(Rodh3AssetInfo& entry, LoadAs type, std::string_view scope) {
  if (entry.Has(AssetState::Fail)) return {};
  if (LoadedObject alive = entry.GetObject()) return alive;
  // An empty result need not mean failure: the entry may just be marked as loading. Nothing is
  // committed here, so the entry's state stays as it was.
  if (entry.mIsLoading) return {};

  const LoadTimer timer(scope, entry.name);
  if (PkgBundleMgr::mUnloadUnusedAssets) FWDebugUtil::Log("Rodh3 UnloadUnusedAssets Load {0}", entry.name);
  return entry.Commit(LoadSync(entry, type));
}

template <class Value>
Value& SlotOf(StringMap<Value>& map, std::string_view key) {
  // Searches with the view first, so that a std::string is built only for a key that is missing.
  const auto found = map.find(key);
  return found != map.end() ? found->second : map[std::string(key)];
}

}  // namespace

LoadedObject PkgBundleMgr::Load(std::string_view name, LoadAs type) {
  // GetAssetInfo adds unknown names, and Build starts from an empty index, so an entry added
  // before Init would be lost.
  return HasIndex() ? LoadEntry(GetAssetInfo(name), type, "PkgBundleMgr.Load") : LoadedObject();
}

LoadedObject PkgBundleMgr::GetAsset(std::string_view name) {
  const Rodh3AssetInfo* entry = FindAssetInfo(name);
  return entry != nullptr && !entry->Has(AssetState::Fail) ? entry->GetObject() : LoadedObject();
}

LoadedObject PkgBundleMgr::Cache(std::string_view name) {
  // The mark is set before the load, so it is in place when Commit runs. Unknown and failed names
  // stop here, and so GetAssetInfo below adds nothing.
  if (!MarkCache(name, true)) return {};
  return LoadEntry(GetAssetInfo(name), LoadAs::Object, "PkgBundleMgr.Cache");
}

bool PkgBundleMgr::MarkCache(std::string_view name, bool isCached) {
  Rodh3AssetInfo* entry = FindAssetInfo(name);
  if (entry == nullptr) FWDebugUtil::LogError("PkgBundleMgr.MarkCache failed : {0}", name);
  if (entry == nullptr || entry->Has(AssetState::Fail)) return false;
  entry->SetCacheState(isCached);
  return true;
}

RequestPtr PkgBundleMgr::LoadAsync(std::string_view name) {
  if (!HasIndex() || !PkgBundleWorker::mInstance) return nullptr;
  Rodh3AssetInfo& entry = GetAssetInfo(name);
  if (entry.Has(AssetState::Fail)) return DoneWith(entry, {});
  if (LoadedObject alive = entry.GetObject()) return DoneWith(entry, std::move(alive));
  // Keeps an entry to one active request: a second call for a name still in flight gets the first
  // call's request.
  if (RequestPtr active = PkgBundleWorker::FindRequest(entry)) return active;
  return StartRequest(entry);
}

int32_t PkgBundleMgr::RequestCount() {
  const Ref<PkgBundleWorker> worker = PkgBundleWorker::mInstance;
  return worker ? static_cast<int32_t>(worker->activeRequests.size()) : 0;
}

bool PkgBundleMgr::CheckAsyncRequest(std::string_view name) {
  const Rodh3AssetInfo* entry = FindAssetInfo(name);
  return entry != nullptr && PkgBundleWorker::FindRequest(*entry);
}

const std::string& PkgBundleMgr::CacheConcat(std::string_view prefix, std::string_view file) {
  static StringMap<StringMap<std::string>> cacheConcatTexts2;
  std::string& joined = SlotOf(SlotOf(cacheConcatTexts2, prefix), file);
  // Empty means that the pair is new. "ui/" and "a.png" are stored as "ui/a.png"; "ab" with "c"
  // and "a" with "bc" have separate slots, though both join to "abc".
  if (joined.empty()) joined.append(prefix).append(file);
  return joined;
}

}  // namespace zambro
