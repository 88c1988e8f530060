// Owns the asset caches: commits their asynchronous loads, and sweeps them for idle entries.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "resources/pools/asset_pool.h"
#include "resources/pools/texture_pool.h"
#include "resources/store/request.h"

namespace zambro {

class AssetPoolManager final : public Component {
  ZAMBRO_TYPE(AssetPoolManager, Component)

 public:
  static inline Ref<AssetPoolManager> mInstance;

  // Null while there is no manager.
  static inline AssetPool* mPrefabPool = nullptr;
  static inline AssetPool* mMatrlsPool = nullptr;
  static inline AssetPool* mSoundsPool = nullptr;
  static inline AssetPool_Texture* mTexturesPool = nullptr;

  static void Init();
  // Lets go of all materials, sounds and textures, so that the next sweep can free those not in use.
  static void Clear();
  static void ResetPool();

  // Commits the request's result to the entry once it is done.
  void Await(AssetPool::CachePtr cache, RequestPtr request);

 private:
  struct CacheRequest {
    AssetPool::CachePtr cache;
    RequestPtr request;
  };

  void OnFrame() override;
  void OnDestroy() override;

  Routine CheckTexture();

  template <class Pool>
  Pool* AddPool();

  std::vector<std::unique_ptr<AssetPool>> mPoolsList;
  std::vector<CacheRequest> mRequestsList;
};

}  // namespace zambro
