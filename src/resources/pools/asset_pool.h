// A cache on top of the package store, which keeps an asset in memory until it has been idle for a while.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/text/strings.h"

namespace zambro {

class AssetPoolManager;
class SceneObject;

class AssetPool {
 public:
  enum class CacheState { None, Fail, Done, Async };

  // Callers keep the entry and read it when they need the asset. A failed entry stays failed.
  class Cache : public std::enable_shared_from_this<Cache> {
   public:
    bool IsNone() const { return mIsState == CacheState::None; }
    bool IsFail() const { return mIsState == CacheState::Fail; }
    bool IsDone() const { return mIsState == CacheState::Done; }
    bool IsAsync() const { return mIsState == CacheState::Async; }

    // Both count as a use, and return false when the asset cannot be had.
    bool Load();
    bool LoadAsync();
    // Lets a held asset go.
    void Clear();
    // Takes the result of a load; none fails the entry.
    void Commit(AssetPtr<Asset> loaded);

    AssetPtr<Asset> asset;
    std::string fileUri;
    // Of the last use.
    int32_t tick = 0;
    CacheState mIsState = CacheState::None;

   private:
    bool TakeLoaded();
  };
  using CachePtr = std::shared_ptr<Cache>;

  static inline Ref<AssetPoolManager> mOwnerMgr;
  // An asset unused for longer than this many milliseconds is let go.
  static constexpr int32_t mAssetLife = 120'000;

  explicit AssetPool(const TypeInfo& assetType);
  AssetPool(const AssetPool&) = delete;
  AssetPool& operator=(const AssetPool&) = delete;
  virtual ~AssetPool() = default;

  // Null when the name has failed.
  CachePtr Load(std::string_view uri);
  CachePtr LoadAsync(std::string_view uri);

  template <class T>
  AssetPtr<T> LoadAsset(std::string_view uri) {
    const CachePtr cache = Load(uri);
    return cache ? AssetCast<T>(cache->asset) : nullptr;
  }

  // Lets every asset go and keeps the entries.
  virtual void Clear();
  // Forgets the entries too.
  virtual void Mgr_Reset();
  // One step of the idle sweep from `index` on. Returns where to go on, or -1 at the end.
  int32_t Mgr_CheckIdle(int32_t index);

 protected:
  StringMap<CachePtr> mCacheDic;

 private:
  const CachePtr& GetCache(std::string_view uri);

  std::string mPoolName;
  Ref<SceneObject> mPoolParent;
  std::vector<CachePtr> mCacheList;
};

template <class T>
class AssetPoolX : public AssetPool {
 public:
  AssetPoolX() : AssetPool(T::StaticType()) {}
};

}  // namespace zambro
