/*
 * Hands out shared entries by name and fills them from PkgBundleMgr, either at once or through a
 * request that the owning manager polls. An entry goes from None to Done or Fail, by way of Async
 * while a request is running, and Clear takes a Done one back to None so that it can load again. A
 * map serves lookups and a list serves the idle sweep. The owning manager must be set before a
 * pool is built, as the constructor puts the pool's object under it.
 */
#include "resources/pools/asset_pool.h"

#include <utility>

#include "core/logging/log.h"
#include "platform/device/clock.h"
#include "platform/scene/scene_object.h"
#include "resources/pools/asset_pool_manager.h"
#include "resources/pools/idle_sweep.h"
#include "resources/store/pkg_bundle_mgr.h"

namespace zambro {
namespace {

constexpr int32_t kEntriesPerCheck = 21;

}  // namespace

bool AssetPool::Cache::Load() {
  if (IsFail()) return false;
  // An entry still in Async has no asset either, so a blocking Load fetches it now instead of
  // waiting for the request.
  if (!asset && !TakeLoaded()) Commit(PkgBundleMgr::Load(fileUri).asset);
  if (IsFail()) {
    FWDebugUtil::LogError("[AssetPool] failed load asset {0}", fileUri);
    return false;
  }
  tick = clocks::TickCount();
  return true;
}

bool AssetPool::Cache::LoadAsync() {
  if (IsDone()) tick = clocks::TickCount();
  // An entry already in Async returns true without a second request. True means only that it has
  // not failed, so the asset may still be absent.
  if (!IsNone() || TakeLoaded()) return !IsFail();

  RequestPtr request = PkgBundleMgr::LoadAsync(fileUri);
  if (request.IsFinished()) {
    // With no request to wait for, a null asset is committed and the entry fails.
    Commit(request ? request->asset() : nullptr);
  } else {
    // The shared pointer keeps the entry alive until its request is done, even if the pool forgets
    // it.
    mOwnerMgr->Await(shared_from_this(), std::move(request));
    mIsState = CacheState::Async;
  }
  return !IsFail();
}

void AssetPool::Cache::Clear() {
  // Failed entries stay failed, and those in Async go on waiting.
  if (!IsDone()) return;
  asset = nullptr;
  mIsState = CacheState::None;
}

void AssetPool::Cache::Commit(AssetPtr<Asset> loaded) {
  asset = std::move(loaded);
  mIsState = asset ? CacheState::Done : CacheState::Fail;
  // The idle time starts when the load ends, so a slow load does not count against the asset.
  tick = clocks::TickCount();
}

// Finding the asset loaded does not count as a use.
bool AssetPool::Cache::TakeLoaded() {
  asset = PkgBundleMgr::GetAsset(fileUri).asset;
  if (asset) mIsState = CacheState::Done;
  return static_cast<bool>(asset);
}

AssetPool::AssetPool(const TypeInfo& assetType)
    : mPoolName(assetType.name), mPoolParent(SceneObject::Create(mPoolName, mOwnerMgr->Owner())) {}

AssetPool::CachePtr AssetPool::Load(std::string_view uri) {
  const CachePtr& cache = GetCache(uri);
  return cache->Load() ? cache : nullptr;
}

AssetPool::CachePtr AssetPool::LoadAsync(std::string_view uri) {
  const CachePtr& cache = GetCache(uri);
  return cache->LoadAsync() ? cache : nullptr;
}

const AssetPool::CachePtr& AssetPool::GetCache(std::string_view uri) {
  if (const auto found = mCacheDic.find(uri); found != mCacheDic.end()) return found->second;
  const CachePtr& cache = mCacheList.emplace_back(std::make_shared<Cache>());
  cache->fileUri = uri;
  return mCacheDic.emplace(uri, cache).first->second;
}

void AssetPool::Clear() {
  for (const CachePtr& cache : mCacheList) cache->Clear();
}

// Callers may still hold old entries, but the next lookup of the same name makes a new one.
void AssetPool::Mgr_Reset() {
  mCacheDic.clear();
  mCacheList.clear();
  if (mPoolParent) mPoolParent->Destroy();
  mPoolParent = SceneObject::Create(mPoolName, mOwnerMgr->Owner());
}

int32_t AssetPool::Mgr_CheckIdle(int32_t index) {
  for (int32_t position = index; position < index + kEntriesPerCheck; ++position) {
    if (position >= std::ssize(mCacheList)) return kSweepFinished;
    const auto place = mCacheList.begin() + position;
    Cache& cache = **place;
    if (cache.IsDone() && IsIdle(cache.tick, mAssetLife)) {
      cache.Clear();
      // At most one asset is let go per step. Otherwise a step from index 0 checks entries 0 to 20
      // and returns 21.
      return position + 1;
    }
    if (cache.IsFail()) {
      mCacheList.erase(place);  // It stays in the map, so the name keeps failing.
      // The next entry has moved into this position, so going on from position + 1 would skip it.
      return position;
    }
  }
  return index + kEntriesPerCheck;
}

}  // namespace zambro
