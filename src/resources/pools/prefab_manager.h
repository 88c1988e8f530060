// Owns the pools of template instances, and sweeps them for what has been idle.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "resources/pools/prefab_pool.h"
#include "resources/store/request.h"

namespace zambro {

class PrefabPool_ObjectsPool;

class PrefabManager final : public Component {
  ZAMBRO_TYPE(PrefabManager, Component)

 public:
  static inline Ref<PrefabManager> mInstance;
  // The shared pool; null while there is no manager.
  static inline PrefabPool_ObjectsPool* mObjectsPool = nullptr;

  static void Init();
  // Destroys every parked instance and lets go of every template. Instances in use are left alone.
  static void Clear();
  // Makes every pool forget all it has.
  static void RetryPrefabPool();

  template <class Pool, class... Args>
  Pool& AddPool(Args... args) {
    return static_cast<Pool&>(*m_Pools.emplace_back(std::make_unique<Pool>(args...)));
  }

  // Fills the entry's placeholders once the request has brought its template.
  void Await(PrefabPool::Cache& cache, RequestPtr request);

 private:
  struct CacheRequest {
    PrefabPool::Cache* cache;
    RequestPtr request;
  };

  void OnDestroy() override;

  Routine CheckAsync();
  void CommitRequests();

  std::vector<std::unique_ptr<PrefabPool>> m_Pools;
  std::vector<CacheRequest> m_Requests;
};

}  // namespace zambro
