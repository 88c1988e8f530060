/*
 * Keeps a map from the ids of handed-out objects to their records, so that the object alone is
 * enough to give an instance back. The spawn hook fills the map.
 */
#include "resources/pools/objects_pool.h"

#include "platform/scene/scene_object.h"

namespace zambro {

PrefabItemPtr PrefabPool_ObjectsPool::FindItem(const SceneObject& obj) const {
  const auto found = mObjectToPrefabDict.find(obj.Id());
  return found != mObjectToPrefabDict.end() ? found->second : nullptr;
}

bool PrefabPool_ObjectsPool::GreenRecycle(const SceneObject& obj) {
  const PrefabItemPtr item = FindItem(obj);
  if (!item) return false;
  Recycle(item);
  mObjectToPrefabDict.erase(obj.Id());
  return true;
}

void PrefabPool_ObjectsPool::GreenDestroyer(const SceneObject& obj) {
  // Forget calls PrefabPool_PrefabItemFree, which takes the id out of the map.
  if (const PrefabItemPtr item = FindItem(obj)) Forget(item);
}

void PrefabPool_ObjectsPool::PrefabPool_OnSpawnItem(const PrefabItemPtr& item) {
  mObjectToPrefabDict.try_emplace(item->ReSpawn.Id(), item);
}

void PrefabPool_ObjectsPool::PrefabPool_PrefabItemFree(PrefabItem& item) {
  mObjectToPrefabDict.erase(item.ReSpawn.Id());
}

}  // namespace zambro
