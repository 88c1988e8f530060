/*
 * Sets up the manager with its shared pool and runs two routines on it. One is the idle sweep; the
 * other commits finished template loads each frame and fills the placeholders that wait for them.
 * Pools queue those loads through Await.
 */
#include "resources/pools/prefab_manager.h"

#include <algorithm>
#include <utility>

#include "platform/assets/object_template.h"
#include "resources/pools/idle_sweep.h"
#include "resources/pools/objects_pool.h"

namespace zambro {
namespace {

constexpr size_t kRequestsPerExtraInstance = 10;
constexpr size_t kMostInstancesPerFrame = 5;

}  // namespace

void PrefabManager::Init() {
  if (mInstance) return;
  mInstance = SceneObject::Create("PrefabManager")->AddComponent<PrefabManager>();
  // Has to be set before AddPool, because a pool's constructor makes its holder under this
  // manager.
  PrefabPool::mOwnerMgr = mInstance;

  // Started before there is a pool, the sweep begins with its long wait.
  auto& pools = mInstance->m_Pools;
  mInstance->StartRoutine(
      CheckIdle([&pools] { return pools.size(); },
                [&pools](size_t pool, int32_t index) { return pools[pool]->CheckCacheIdle(index); }));
  mInstance->StartRoutine(mInstance->CheckAsync());

  mObjectsPool = &mInstance->AddPool<PrefabPool_ObjectsPool>();
}

void PrefabManager::Clear() {
  if (!mInstance) return;
  for (const auto& pool : mInstance->m_Pools) pool->Clear();
}

void PrefabManager::RetryPrefabPool() {
  if (!mInstance) return;
  // The requests point at entries that RetrySection destroys, so they go first.
  mInstance->m_Requests.clear();
  for (const auto& pool : mInstance->m_Pools) pool->RetrySection();
}

void PrefabManager::Await(PrefabPool::Cache& cache, RequestPtr request) {
  m_Requests.push_back({&cache, std::move(request)});
}

Routine PrefabManager::CheckAsync() {
  while (true) {
    co_yield NextFrame{};
    CommitRequests();
  }
}

// Walks by index, since a new instance may spawn others.
void PrefabManager::CommitRequests() {
  // One instance a frame, and one more for every ten requests, up to five: 25 requests allow 3.
  size_t budget = std::min(m_Requests.size() / kRequestsPerExtraInstance + 1, kMostInstancesPerFrame);
  for (size_t i = 0; i < m_Requests.size() && budget > 0;) {
    // A copy, since a new instance may queue further requests and so move the list.
    const auto [cache, request] = m_Requests[i];
    if (!request->IsDone()) {
      ++i;
    } else if (PrefabPool::Commit(*cache, request->data().As<ObjectTemplate>()) &&
               cache->pool->FillPlaceholder(*cache)) {
      // The index stays, so the same request serves its next placeholder until none waits and it
      // is erased.
      --budget;
    } else {
      m_Requests.erase(m_Requests.begin() + static_cast<ptrdiff_t>(i));
    }
  }
}

void PrefabManager::OnDestroy() {
  mInstance = nullptr;
  mObjectsPool = nullptr;
}

}  // namespace zambro
