/*
 * Owns the asset pools in one scene component, polls their pending loads and runs the routines
 * that let unused assets go. A pool passes a request to Await, and OnFrame commits the asset to
 * its entry once the request is done. Init must run before the static pool pointers are used, and
 * OnDestroy sets them back to null.
 */
#include "resources/pools/asset_pool_manager.h"

#include <utility>

#include "platform/assets/object_template.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/log.h"
#include "platform/render/material.h"
#include "resources/pools/idle_sweep.h"

namespace zambro {

template <class Pool>
Pool* AssetPoolManager::AddPool() {
  // The list owns the pool and the caller only borrows it. The pointer stays valid as the list
  // grows, since only the unique_ptr moves.
  return static_cast<Pool*>(mPoolsList.emplace_back(std::make_unique<Pool>()).get());
}

void AssetPoolManager::Init() {
  if (mInstance) return;
  mInstance = SceneObject::Create("AssetPoolManager")->AddComponent<AssetPoolManager>();
  // Must come before AddPool, because a pool's constructor asks this manager for its owner.
  AssetPool::mOwnerMgr = mInstance;

  // Started before there are caches, both routines begin with their long wait.
  auto& pools = mInstance->mPoolsList;
  // The list is captured by reference, so the sweep also sees the pools added below.
  mInstance->StartRoutine(
      CheckIdle([&pools] { return pools.size(); },
                [&pools](size_t pool, int32_t index) { return pools[pool]->Mgr_CheckIdle(index); }));
  mInstance->StartRoutine(mInstance->CheckTexture());

  mPrefabPool = mInstance->AddPool<AssetPoolX<ObjectTemplate>>();
  mMatrlsPool = mInstance->AddPool<AssetPoolX<Material>>();
  mSoundsPool = mInstance->AddPool<AssetPoolX<AudioClip>>();
  mTexturesPool = mInstance->AddPool<AssetPool_Texture>();
}

Routine AssetPoolManager::CheckTexture() {
  constexpr Seconds kNoPoolsWait{30.f};
  while (mPoolsList.empty()) co_yield kNoPoolsWait;
  while (true) {
    co_yield EndOfFrame{};
    Guarded("the texture unloader", [] { mTexturesPool->Tick(); });
  }
}

void AssetPoolManager::Clear() {
  if (!mInstance) return;
  // The prefab pool is left out, so its templates stay loaded.
  mMatrlsPool->Clear();
  mSoundsPool->Clear();
  mTexturesPool->Clear();
}

void AssetPoolManager::ResetPool() {
  if (!mInstance) return;
  for (const auto& pool : mInstance->mPoolsList) pool->Mgr_Reset();
  for (const CacheRequest& waiting : mInstance->mRequestsList) {
    // With its request dropped, an entry left in Async would wait forever, as LoadAsync starts
    // nothing for it. One that a blocking Load has already filled is Done and keeps its asset.
    if (waiting.cache->IsAsync()) waiting.cache->mIsState = AssetPool::CacheState::None;
  }
  mInstance->mRequestsList.clear();
}

void AssetPoolManager::Await(AssetPool::CachePtr cache, RequestPtr request) {
  mRequestsList.push_back({std::move(cache), std::move(request)});
}

void AssetPoolManager::OnFrame() {
  // Entries are committed while the list is being filtered, so Commit must not add requests to it.
  std::erase_if(mRequestsList, [](const CacheRequest& waiting) {
    if (!waiting.request->IsDone()) return false;
    waiting.cache->Commit(waiting.request->asset());
    return true;
  });
}

void AssetPoolManager::OnDestroy() {
  for (const auto& pool : mPoolsList) pool->Clear();  // Callers may hold entries for longer.
  // Clearing this lets a later Init build the manager and its pools again.
  mInstance = nullptr;
  mPrefabPool = nullptr;
  mMatrlsPool = nullptr;
  mSoundsPool = nullptr;
  mTexturesPool = nullptr;
}

}  // namespace zambro
