/*
 * Passes spawns and hand-backs to the shared pool, and tells one use of an object from the next by
 * its count.
 */
#include "resources/pools/prefab_pool_extensions.h"

#include "resources/pools/objects_pool.h"
#include "resources/pools/prefab_destroyer.h"
#include "resources/pools/prefab_manager.h"

namespace zambro {

Ref<SceneObject> PrefabPoolExtensions::SpawnGameObject(Ref<SceneObject> parent, std::string_view file) {
  if (PrefabManager::mObjectsPool == nullptr) return nullptr;
  const PrefabItemPtr item = PrefabManager::mObjectsPool->Spawn(file, parent);
  if (!item) return nullptr;
  item->ReSpawn->GetTransform().ResetLocal();
  return item->ReSpawn;
}

void PrefabPoolExtensions::GreenRecycle(Ref<SceneObject> obj) {
  if (PrefabManager::mObjectsPool == nullptr) return;
  const Ref<PrefabDestroyer> destroyer = obj->GetComponent<PrefabDestroyer>();
  if (PrefabManager::mObjectsPool->GreenRecycle(*obj)) {
    if (destroyer) destroyer->mIsDestroy = true;
  } else if (!destroyer || !destroyer->mIsDestroy) {
    // An object the pool does not know is destroyed, unless its PrefabDestroyer marks it as
    // parked: then this is a second hand-back, and the instance must stay for the next spawn.
    obj->Destroy();
  }
}

void PrefabPoolExtensions::EffectCache(Ref<SceneObject> obj) {
  if (obj) GreenRecycle(obj);
}

void PrefabPoolExtensions::GreenDestroyer(Ref<SceneObject> obj) {
  if (obj && PrefabManager::mObjectsPool != nullptr) PrefabManager::mObjectsPool->GreenDestroyer(*obj);
}

int32_t PrefabPoolExtensions::UseNumber(Ref<SceneObject> obj) {
  if (!obj || PrefabManager::mObjectsPool == nullptr) return 0;
  const PrefabItemPtr item = PrefabManager::mObjectsPool->FindItem(*obj);
  return item && item->mIsUsed ? item->mIndex : 0;
}

Ref<SceneObject> PooledUse::Get() const {
  // An object taken at count 3 counts 0 while parked and 4 when out again, so the stored 3 no
  // longer matches. One from outside the pool counts 0 throughout.
  const bool isCurrent =
      mObject && !mObject->IsPendingDestroy() && PrefabPoolExtensions::UseNumber(mObject) == mIndex;
  return isCurrent ? mObject : nullptr;
}

}  // namespace zambro
