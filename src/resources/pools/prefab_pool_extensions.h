// Spawns instances of object templates from the shared pool, and takes them back.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene/scene_object.h"

namespace zambro {

class PrefabPoolExtensions {
 public:
  // Active, at the parent's origin, unrotated and of scale one. A null parent is the top level. Null when the
  // template cannot be loaded or there is no pool yet.
  static Ref<SceneObject> SpawnGameObject(Ref<SceneObject> parent, std::string_view file);

  // The same at a local position. Returns the instance's component.
  template <class T>
  static Ref<T> Spawn(Ref<SceneObject> parent, std::string_view file, Vec3 position = Vec3(0.f)) {
    const Ref<SceneObject> instance = SpawnGameObject(parent, file);
    if (!instance) return nullptr;
    instance->GetTransform().SetLocalPosition(position);
    return instance->GetComponent<T>();
  }

  // Parks a spawned object for the next spawn, and destroys any other. Throws for a missing object.
  static void GreenRecycle(Ref<SceneObject> obj);
  // The same, but a missing object is ignored.
  static void EffectCache(Ref<SceneObject> obj);
  // Makes the pool forget an instance that is being destroyed.
  static void GreenDestroyer(Ref<SceneObject> obj);

  // How many times the object has been handed out; 0 while it is parked, and for one that is not the pool's.
  static int32_t UseNumber(Ref<SceneObject> obj);

  template <class T>
  static Ref<T> GetComponentOrAdd(Ref<SceneObject> obj) {
    return obj->GetOrAddComponent<T>();
  }
};

// One use of an object, for work that runs later and must leave the object alone once it has been handed
// back, even if it is out again. For an object that is not the pool's, the use lasts until it is destroyed.
class PooledUse {
 public:
  PooledUse() = default;
  explicit PooledUse(Ref<SceneObject> obj) : mObject(obj), mIndex(PrefabPoolExtensions::UseNumber(obj)) {}

  // Null once the use is over, which makes `EffectCache(use.Get())` safe at any time.
  Ref<SceneObject> Get() const;
  explicit operator bool() const { return static_cast<bool>(Get()); }

 private:
  Ref<SceneObject> mObject;
  int32_t mIndex = 0;
};

}  // namespace zambro
