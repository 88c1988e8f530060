/*
 * Keeps one entry for each template name, with the template and the instances made from it. Spawn
 * hands out a parked instance or makes a new one, Recycle parks it again, and CheckCacheIdle,
 * called step by step, frees what has been idle. An instance's record points to its entry until
 * Forget cuts that link, after which the pool no longer deals with it.
 */
#include "resources/pools/prefab_pool.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "core/logging/log.h"
#include "platform/assets/object_template.h"
#include "platform/device/clock.h"
#include "platform/widgets/panel.h"
#include "resources/pools/idle_sweep.h"
#include "resources/pools/prefab_manager.h"
#include "resources/store/asset_bundle_uri.h"
#include "resources/store/pkg_bundle_mgr.h"

namespace zambro {
namespace {

constexpr int32_t kItemLifeMilliseconds = 30'000;
constexpr int32_t kTemplateLifeMilliseconds = 180'000;
constexpr int64_t kBigInstantiateMilliseconds = 10;

bool IsUsable(Ref<SceneObject> object) { return object && !object->IsPendingDestroy(); }

void LetTemplateGo(PrefabPool::Cache& cache) {
  cache.asset = nullptr;
  // None, unlike Fail, lets the next spawn that needs the template load it again.
  cache.mIsState = PrefabPool::CacheState::None;
}

}  // namespace

PrefabPool::PrefabPool(std::string name, Modes modes)
    : prefabTypeName(std::move(name)), mIsAsync(modes.isAsync), mIsSharedRecycle(modes.isSharedRecycle) {
  MakeHolder();
}

// The panel spares the widgets of a new instance from making one of their own.
void PrefabPool::MakeHolder() {
  mPoolSharedSection = SceneObject::Create(prefabTypeName, mOwnerMgr->Owner());
  mPoolSharedSection->AddComponent<Panel>();
}

PrefabItemPtr PrefabPool::Spawn(std::string_view file, Ref<SceneObject> parent) {
  Cache& cache = GetCache(file);
  // A failed entry is not tried again until RetrySection drops it.
  PrefabItemPtr item = cache.IsFail() ? nullptr : LoadItem(cache);
  if (!item) return nullptr;

  item->ReSpawn->SetParent(parent);
  item->ReSpawn->SetActive(true);
  item->mIsUsed = true;
  // Tells this use from earlier ones of the same object, which PooledUse relies on.
  ++item->mIndex;
  PrefabPool_OnSpawnItem(item);
  NoteFirstSpawn(*item);
  return item;
}

// Called both by Spawn and when a placeholder is filled: an item that is handed out before its
// template has arrived gets its load hook only once the instance is there.
void PrefabPool::NoteFirstSpawn(PrefabItem& item) {
  if (item.mIsLoaded || !item.mGo) return;
  item.mIsLoaded = true;
  PrefabPool_PrefabItemLoad(item);
}

PrefabPool::Cache& PrefabPool::GetCache(std::string_view file) {
  if (const auto found = mCacheDic.find(file); found != mCacheDic.end()) return *found->second;
  // The map holds a pointer to the entry, so the entry's address lasts while the map grows. The
  // sweep's list, the items and the queued requests all keep that address.
  Cache& cache = *mCacheDic.emplace(file, OnCreateCache(file)).first->second;
  mCacheList.push_back(&cache);
  LoadAsset(cache);
  return cache;
}

std::unique_ptr<PrefabPool::Cache> PrefabPool::OnCreateCache(std::string_view file) {
  auto cache = std::make_unique<Cache>();
  cache->pool = this;
  cache->file = file;
  cache->tick = clocks::TickCount();
  return cache;
}

bool PrefabPool::LoadAsset(Cache& cache) {
  if (!mIsAsync) return Commit(cache, PkgBundleMgr::Load<ObjectTemplate>(cache.file));

  RequestPtr request = PkgBundleMgr::LoadAsync(cache.file);
  // A load that has finished already skips the queue; in this branch a null request counts as a
  // failure.
  if (request.IsFinished()) return Commit(cache, request ? request->data().As<ObjectTemplate>() : nullptr);
  cache.mIsState = CacheState::Async;
  mOwnerMgr->Await(cache, std::move(request));
  // True means here that the load is under way, not that the template exists.
  return true;
}

bool PrefabPool::Commit(Cache& cache, AssetPtr<ObjectTemplate> loaded) {
  cache.asset = std::move(loaded);
  cache.mIsState = cache.asset ? CacheState::Done : CacheState::Fail;
  if (cache.IsFail()) FWDebugUtil::LogError("[PrefabPool] failed load asset {0}", cache.file);
  return cache.IsDone();
}

PrefabItemPtr PrefabPool::LoadItem(Cache& cache) {
  // The most recently parked goes out first, which leaves the older ones to reach their idle
  // limit. Those destroyed while parked are forgotten on the way.
  while (!cache.freeObjects.empty()) {
    PrefabItemPtr item = std::move(cache.freeObjects.back());
    cache.freeObjects.pop_back();
    if (IsUsable(item->ReSpawn)) return item;
    FWDebugUtil::LogWarning("PrefabItem, {0}", cache.file);
    Forget(item);
  }
  // The entry may have let go of its template since the last spawn. While a load is still running,
  // the item is made without one.
  if (!cache.asset && cache.mIsState != CacheState::Async && !LoadAsset(cache)) return nullptr;
  return NewItem(cache);
}

PrefabItemPtr PrefabPool::NewItem(Cache& cache) {
  PrefabItemPtr item = cache.spawnedObjects.emplace_back(std::make_shared<PrefabItem>());
  item->cache = &cache;
  // Without a template yet, or with shared recycling, a placeholder is handed out and the instance
  // becomes its child.
  if (mIsSharedRecycle || !cache.asset) item->ReSpawn = TakePlaceholder(cache.file);
  if (cache.asset) Instantiate(*item);
  return item;
}

Ref<SceneObject> PrefabPool::TakePlaceholder(const std::string& name) {
  std::erase_if(mSharedObjects, [](Ref<SceneObject> placeholder) { return !IsUsable(placeholder); });
  if (mSharedObjects.empty()) return SceneObject::Create(name, mPoolSharedSection);
  const Ref<SceneObject> placeholder = mSharedObjects.back();
  mSharedObjects.pop_back();
  placeholder->SetName(name);
  return placeholder;
}

void PrefabPool::Instantiate(PrefabItem& item) {
  const AssetPtr<ObjectTemplate> original = item.cache->asset;
  // Only a new instance renews the template's idle time; handing out a parked one does not.
  item.cache->tick = clocks::TickCount();

  const int64_t start = clocks::RealMilliseconds();
  item.mGo = original->Instantiate(item.ReSpawn ? item.ReSpawn : mPoolSharedSection);
  const int64_t elapsed = clocks::RealMilliseconds() - start;
  if (AssetBundleUri::mIsWarnEnable && elapsed > kBigInstantiateMilliseconds) {
    FWDebugUtil::Log("[Big Instantiate]{0}, {1}", elapsed, original->Name());
  }

  Transform& placement = item.mGo->GetTransform();
  placement.ResetLocal();
  placement.SetLocalScale(original->Root().GetTransform().LocalScale());
  if (!item.ReSpawn) item.ReSpawn = item.mGo;
  item.mIsNewGo = true;
  item.mIsLoaded = false;
}

bool PrefabPool::FillPlaceholder(Cache& cache) {
  const auto waiting = std::ranges::find_if(cache.spawnedObjects, [](const PrefabItemPtr& item) {
    // Parked items count too, since a placeholder may be handed back before its template arrives.
    return item->mGo.Id() == 0 && IsUsable(item->ReSpawn);
  });
  if (waiting == cache.spawnedObjects.end()) return false;
  // The new instance may spawn more, and so move the list.
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
  const PrefabItemPtr item = *waiting;
  Instantiate(*item);
  // For an item that is parked, the load hook waits until the next spawn.
  if (item->mIsUsed) NoteFirstSpawn(*item);
  return true;
}

void PrefabPool::Recycle(const PrefabItemPtr& item) {
  // A second hand-back ends here, so no item is parked twice; nor is one that the pool has
  // forgotten.
  if (!item->mIsUsed || item->cache == nullptr) return;
  item->Tick = clocks::TickCount();
  item->mIsUsed = false;
  item->mIsNew = false;
  item->mIsNewGo = false;
  item->ReSpawn->SetActive(false);
  item->ReSpawn->SetParent(mPoolSharedSection);
  // Tested again, in case code run by the deactivation has made the pool forget the item.
  if (item->cache != nullptr) item->cache->freeObjects.push_back(item);
}

// Takes the pointer by value, because callers pass elements of the very lists that are erased from
// here. A second call finds no entry and does nothing.
void PrefabPool::Forget(PrefabItemPtr item) {
  Cache* cache = std::exchange(item->cache, nullptr);
  if (cache == nullptr) return;
  std::erase(cache->freeObjects, item);
  std::erase(cache->spawnedObjects, item);
  PrefabPool_PrefabItemFree(*item);
}

void PrefabPool::FreeItem(PrefabItemPtr item) {
  // Has to come before ReSpawn is cleared, since the free hook may look the item up by that
  // object's id.
  Forget(item);
  const Ref<SceneObject> object = std::exchange(item->ReSpawn, nullptr);
  item->mGo = nullptr;
  if (!object) return;
  if (!mIsSharedRecycle) return object->Destroy();

  for (const Ref<SceneObject>& child : object->Children()) {
    child->SetActive(false);  // The placeholder may be out again before its children are gone.
    child->Destroy();
  }
  object->SetName("shared");
  mSharedObjects.push_back(object);
}

// Frees at most one instance a call and then returns the same position. An entry with three idle
// instances thus takes three calls, and the fourth moves on to the next entry.
int32_t PrefabPool::CheckCacheIdle(int32_t index) {
  for (int32_t position = index; position < std::ssize(mCacheList); ++position) {
    const auto place = mCacheList.begin() + position;
    Cache& cache = **place;
    if (cache.IsDone() && IsIdle(cache.tick, kTemplateLifeMilliseconds)) {
      if (cache.mIsPermanent) {
        mCacheList.erase(place);
        // The following entry has moved up into this position.
        return position;
      }
      LetTemplateGo(cache);
    }
    if (FreeIdleItem(cache)) return position;
  }
  return kSweepFinished;
}

bool PrefabPool::FreeIdleItem(Cache& cache) {
  for (const PrefabItemPtr& item : cache.freeObjects | std::views::reverse) {
    if (!IsIdle(item->Tick, kItemLifeMilliseconds)) continue;
    // This changes the list being walked, so the loop must end right after it.
    FreeItem(item);
    return true;
  }
  return false;
}

void PrefabPool::Clear() {
  for (Cache* cache : mCacheList | std::views::reverse) {
    if (cache->IsDone() && !cache->mIsPermanent) LetTemplateGo(*cache);
    FreeInstances(*cache);
  }
  // The loop has reset the other loaded entries, so those still done are the permanent ones. They
  // keep their template and stay in the map.
  std::erase_if(mCacheList, [](const Cache* cache) { return cache->IsDone(); });

  for (const Ref<SceneObject>& placeholder : mSharedObjects) {
    if (placeholder) placeholder->Destroy();
  }
  mSharedObjects.clear();
}

// Instances that went down with their scene are never handed back, so this is where their records end.
void PrefabPool::FreeInstances(Cache& cache) {
  // Walks a copy, since Forget erases from the list itself.
  for (const PrefabItemPtr& item : std::vector(cache.spawnedObjects)) {
    if (!item->ReSpawn) Forget(item);
  }
  while (!cache.freeObjects.empty()) FreeItem(cache.freeObjects.back());
}

void PrefabPool::RetrySection() {
  // Records still held elsewhere lose their entry pointer before the entries are destroyed, so a
  // later Recycle of one returns at once.
  for (const auto& [file, cache] : mCacheDic) {
    while (!cache->spawnedObjects.empty()) Forget(cache->spawnedObjects.back());
  }
  mCacheList.clear();
  mCacheDic.clear();
  mSharedObjects.clear();
  if (mPoolSharedSection) mPoolSharedSection->Destroy();
  MakeHolder();
}

const std::string& PrefabPool::MergeUri(std::string_view folder, std::string_view file) {
  return PkgBundleMgr::CacheConcat(folder, file);
}

}  // namespace zambro
