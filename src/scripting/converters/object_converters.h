// The converters of everything that crosses as a handle, and of values whose type is known at run time.
#pragma once

#include <concepts>
#include <memory>

#include "platform/assets/asset.h"
#include "platform/scene/scene_object.h"
#include "scripting/converters/converter.h"

namespace zambro {
inline namespace LuaRgsHelper {

// The scene object in the slot, or that of the component in it. Null for anything else.
// To scripts a template is a scene object too: its root.
Ref<SceneObject> GetGameObject(int index);
Ref<Transform> GetTransform(int index);
// The slot's own object when it is of the type, or else the first such component of its scene object.
Ref<Component> GetComponent(int index, const TypeInfo& type);

template <class T>
Ref<T> GetComponent(int index) {
  return static_cast<T*>(GetComponent(index, T::StaticType()).Get());
}

int PutVarObject(const Variant& value);
// Null for a table, a thread, a light userdata and an object that is gone.
Variant GetVarObject(int index);

// Whether the slot holds a handle whose object still exists and is itself of the type.
bool IsType(int index, const TypeInfo& type);
// Throws when the slot holds the handle of a live object that is not of the type.
void RejectOtherTypes(int index, const TypeInfo& type);

// Get is lenient where Check is strict: it reaches a scene object through any of its components, and a
// component through its scene object or a sibling. A handle of the wrong kind of asset throws.
template <class T>
struct Converter<Ref<T>> {
  static void Put(Ref<T> object) { LuaToAddonMgr::PushObject(Ref<Object>(object)); }
  static bool Check(int index) { return IsType(index, T::StaticType()); }

  static Ref<T> Get(int index) {
    if constexpr (std::same_as<T, SceneObject>) {
      return GetGameObject(index);
    } else if constexpr (std::derived_from<T, Component>) {
      return GetComponent<T>(index);
    } else {
      RejectOtherTypes(index, T::StaticType());
      return static_cast<T*>(ObjectTranslator::ToEngineObject(CurrentState(), index));
    }
  }
};

// A bare class stands for its Ref: Get<Label>(1), CheckTypes<Label, float>(1), Put(label.Owner()).
template <std::derived_from<Object> T>
struct Converter<T> : Converter<Ref<T>> {
  static void Put(const T& object) { Converter<Ref<T>>::Put(const_cast<T*>(&object)); }
};

template <std::derived_from<Object> T>
struct Converter<T*> {
  static void Put(T* object) { Converter<Ref<T>>::Put(object); }
};

// A script's handle does not keep the asset alive.
template <class T>
struct Converter<AssetPtr<T>> {
  static void Put(const AssetPtr<T>& asset) { Converter<Ref<T>>::Put(asset.Weak()); }
  static AssetPtr<T> Get(int index) { return AssetPtr<T>(Converter<Ref<T>>::Get(index)); }
  static bool Check(int index) { return Converter<Ref<T>>::Check(index); }
};

// Any other class crosses shared-owned. Reading the handle of another class throws.
template <class T>
struct Converter<std::shared_ptr<T>> {
  static void Put(const std::shared_ptr<T>& object) { LuaToAddonMgr::PushObject(PlainObject(object)); }
  static bool Check(int index) { return IsType(index, TypeOf<T>()); }

  static std::shared_ptr<T> Get(int index) {
    RejectOtherTypes(index, TypeOf<T>());
    return ObjectTranslator::ToPlainObject(CurrentState(), index).As<T>();
  }
};

// Read from a type value or a type's name. A bad handle or name is a script error; other slots give null.
template <>
struct Converter<const TypeInfo*> {
  static void Put(const TypeInfo* type);
  static const TypeInfo* Get(int index, bool safe = false);
  static const TypeInfo* SafeGet(int index) { return Get(index, true); }
  static bool Check(int index);
};

template <>
struct Converter<Variant> {
  static void Put(const Variant& value) { PutVarObject(value); }
  static Variant Get(int index) { return GetVarObject(index); }
  static bool Check(int index) { return IsArg(index); }
};

}  // namespace LuaRgsHelper
}  // namespace zambro
