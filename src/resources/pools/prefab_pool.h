// A pool of the instances of object templates, by template name. Game code uses the shared one, through
// PrefabPoolExtensions.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/text/strings.h"

namespace zambro {

class ObjectTemplate;
class PrefabManager;
class SceneObject;
struct PrefabItem;

using PrefabItemPtr = std::shared_ptr<PrefabItem>;

class PrefabPool {
 public:
  enum class CacheState { None, Fail, Done, Async };

  struct Cache {
    bool IsDone() const { return mIsState == CacheState::Done; }
    bool IsFail() const { return mIsState == CacheState::Fail; }

    PrefabPool* pool = nullptr;
    std::string file;
    // Of the last instantiation.
    int32_t tick = 0;
    // Such an entry leaves the sweep's list rather than let go of its template.
    bool mIsPermanent = false;
    CacheState mIsState = CacheState::None;
    AssetPtr<ObjectTemplate> asset;
    // The most recently parked is the last.
    std::vector<PrefabItemPtr> freeObjects;
    // Parked or in use.
    std::vector<PrefabItemPtr> spawnedObjects;
  };

  // In either mode a spawn hands out a placeholder, and the instance is that object's child.
  struct Modes {
    // Templates load asynchronously, and placeholders stay empty until theirs has arrived.
    bool isAsync = false;
    // The placeholder of a destroyed instance is kept for any template.
    bool isSharedRecycle = false;
  };

  static inline Ref<PrefabManager> mOwnerMgr;

  PrefabPool(std::string name, Modes modes);
  PrefabPool(const PrefabPool&) = delete;
  PrefabPool& operator=(const PrefabPool&) = delete;
  virtual ~PrefabPool() = default;

  // Null when the template cannot be loaded.
  PrefabItemPtr Spawn(std::string_view file, Ref<SceneObject> parent);
  void Recycle(const PrefabItemPtr& item);

  void Clear();
  // Forgets every entry and makes a new holder.
  virtual void RetrySection();
  // One step of the idle sweep from `index` on. Returns where to go on, or -1 at the end.
  int32_t CheckCacheIdle(int32_t index);

  // Takes the result of a template's load; none fails the entry.
  static bool Commit(Cache& cache, AssetPtr<ObjectTemplate> loaded);
  // Puts an instance into one placeholder that waits for it. False when none waits.
  bool FillPlaceholder(Cache& cache);

  // The two names joined, once for each pair.
  static const std::string& MergeUri(std::string_view folder, std::string_view file);

 protected:
  virtual void PrefabPool_OnSpawnItem(const PrefabItemPtr& /*item*/) {}
  // Once for each instance, when it is first handed out.
  virtual void PrefabPool_PrefabItemLoad(PrefabItem& /*item*/) {}
  virtual bool LoadAsset(Cache& cache);
  virtual std::unique_ptr<Cache> OnCreateCache(std::string_view file);
  virtual void PrefabPool_PrefabItemFree(PrefabItem& /*item*/) {}

  // Takes the item out of its entry's lists, and leaves its object alone.
  void Forget(PrefabItemPtr item);

 private:
  void MakeHolder();
  Cache& GetCache(std::string_view file);
  PrefabItemPtr LoadItem(Cache& cache);
  PrefabItemPtr NewItem(Cache& cache);
  Ref<SceneObject> TakePlaceholder(const std::string& name);
  void Instantiate(PrefabItem& item);
  void NoteFirstSpawn(PrefabItem& item);
  void FreeItem(PrefabItemPtr item);
  void FreeInstances(Cache& cache);
  bool FreeIdleItem(Cache& cache);

  std::string prefabTypeName;
  bool mIsAsync;
  bool mIsSharedRecycle;
  StringMap<std::unique_ptr<Cache>> mCacheDic;
  std::vector<Cache*> mCacheList;
  // Parked instances hang under it.
  Ref<SceneObject> mPoolSharedSection;
  std::vector<Ref<SceneObject>> mSharedObjects;
};

// One instance.
struct PrefabItem {
  // Null once the pool has destroyed or forgotten the instance.
  PrefabPool::Cache* cache = nullptr;
  // What is handed out: the instance, or its placeholder.
  Ref<SceneObject> ReSpawn;
  Ref<SceneObject> mGo;
  bool mIsLoaded = false;
  // Both until the first hand-back.
  bool mIsNew = true;
  bool mIsNewGo = false;
  bool mIsUsed = false;
  // Of the last hand-back.
  int32_t Tick = 0;
  // How many times it has been handed out.
  int32_t mIndex = 0;
};

}  // namespace zambro
