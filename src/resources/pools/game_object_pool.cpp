/*
 * Hands out bare scene objects and reuses those handed back, the longest parked first. Spawn and
 * DeSpawn work on one list held by the component that Init creates, so Init has to run before
 * either.
 */
#include "resources/pools/game_object_pool.h"

#include <algorithm>
#include <utility>

#include "core/app/game_global.h"
#include "platform/scene/scene_object.h"

namespace zambro {

void GameObjectPool::Init() {
  if (!mInstance) mInstance = SceneObject::Create("GameObjectPool")->AddComponent<GameObjectPool>();
}

Ref<SceneObject> GameObjectPool::Spawn(std::string name) {
  std::vector<Ref<SceneObject>>& parked = mInstance->mPool;
  // An object may be destroyed while it is parked, so such entries go before the list is tested
  // for emptiness.
  std::erase_if(parked, [](Ref<SceneObject> obj) { return !obj || obj->IsPendingDestroy(); });
  if (parked.empty()) return SceneObject::Create(std::move(name));

  const Ref<SceneObject> obj = parked.front();
  parked.erase(parked.begin());
  obj->SetActive(true);
  obj->SetParent(nullptr);
  obj->SetName(std::move(name));
  return obj;
}

void GameObjectPool::DeSpawn(Ref<SceneObject> obj) {
  if (GameGlobal::IsAppExit || !obj) return;
  std::vector<Ref<SceneObject>>& parked = mInstance->mPool;
  // Listed twice, one object would be handed to two later spawns.
  if (std::ranges::find(parked, obj) != parked.end()) return;
  parked.push_back(obj);
  obj->SetActive(false);
  obj->SetParent(mInstance->Owner());
}

}  // namespace zambro
