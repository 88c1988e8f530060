// The shared pool of template instances, which takes them back by their objects.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "resources/pools/prefab_pool.h"

namespace zambro {

class PrefabPool_ObjectsPool final : public PrefabPool {
 public:
  PrefabPool_ObjectsPool() : PrefabPool("ObjectsPool", {}) {}

  // False for an object that this pool has not handed out, or has back already.
  bool GreenRecycle(const SceneObject& obj);
  void GreenDestroyer(const SceneObject& obj);

  // Null unless the object is handed out.
  PrefabItemPtr FindItem(const SceneObject& obj) const;

 private:
  void PrefabPool_OnSpawnItem(const PrefabItemPtr& item) override;
  void PrefabPool_PrefabItemFree(PrefabItem& item) override;

  // The instances in use, by the ids of their objects.
  std::unordered_map<int32_t, PrefabItemPtr> mObjectToPrefabDict;
};

}  // namespace zambro
