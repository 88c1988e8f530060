/*
 * Moves engine objects, plain host objects and type descriptions between script slots and host
 * code. TypeAt and GetObject try a slot first as an engine object and then as a plain one, and the
 * type checks build on TypeAt. Scene objects and components are found through SceneObjectOf, which
 * leads from an object to the scene object it belongs to. Variants go both ways, PutVarObject
 * choosing by the held type and GetVarObject by the slot's Lua type.
 */
#include "scripting/converters/object_converters.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/assets/object_template.h"
#include "scripting/converters/value_converters.h"

namespace zambro {
namespace {

Object* EngineObjectAt(int index) { return ObjectTranslator::ToEngineObject(CurrentState(), index); }
PlainObject PlainObjectAt(int index) { return ObjectTranslator::ToPlainObject(CurrentState(), index); }

// Null unless the slot holds the handle of a live object.
const TypeInfo* TypeAt(int index) {
  if (const Object* object = EngineObjectAt(index)) return &object->Type();
  const PlainObject plain = PlainObjectAt(index);
  return plain ? &plain.Type() : nullptr;
}

// A scene object is returned itself, a template gives its root, and a component of any kind gives
// its owner. Other objects give null.
SceneObject* SceneObjectOf(Object* object) {
  if (object == nullptr) return nullptr;
  const TypeInfo& type = object->Type();
  if (&type == &SceneObject::StaticType()) return static_cast<SceneObject*>(object);
  if (&type == &ObjectTemplate::StaticType()) return &static_cast<ObjectTemplate*>(object)->Root();
  return type.IsA(Component::StaticType()) ? &static_cast<Component*>(object)->Owner() : nullptr;
}

}  // namespace

void LuaToAddonMgr::Weak::Push(Ref<Object> object) {
  // Only non-null objects are counted, but a null one is still passed on to the translator.
  if (object) weakPush = WrappingAdd(weakPush, 1);
  mTranslator->Push(m_L, object);
}

void LuaToAddonMgr::Weak::Push(const PlainObject& object) { mTranslator->Push(m_L, object); }

Variant LuaToAddonMgr::Weak::GetObject(int index) {
  if (Object* object = EngineObjectAt(index)) return object;
  const PlainObject plain = PlainObjectAt(index);
  return plain ? plain : Variant();
}

inline namespace LuaRgsHelper {

Ref<SceneObject> GetGameObject(int index) { return SceneObjectOf(EngineObjectAt(index)); }

Ref<Transform> GetTransform(int index) { return GetComponent<Transform>(index); }

Ref<Component> GetComponent(int index, const TypeInfo& type) {
  Object* object = EngineObjectAt(index);
  const SceneObject* owner = SceneObjectOf(object);
  // A non-null owner also means that the object is non-null, which the next line relies on.
  if (owner == nullptr) return nullptr;
  // An object that already has the type is preferred to a search of its owner, which could find a
  // different component. The second test keeps the cast valid, as it rules out types that are not
  // components.
  if (object->Type().IsA(type) && type.IsA(Component::StaticType())) return static_cast<Component*>(object);
  return owner->GetComponent(type);
}

int PutVarObject(const Variant& value) {
  return std::visit(
      []<class T>(const T& held) {
        if constexpr (std::same_as<T, std::monostate>) {
          return PutNil();
        } else if constexpr (std::same_as<T, PlainObject>) {
          LuaToAddonMgr::PushObject(held);
          return 1;
        } else {
          return Put(held);
        }
      },
      value.Get());
}

Variant GetVarObject(int index) {
  // lua_type reports the stored type, so the string "12" stays a string and is not read as a
  // number. A slot with neither a basic value, a function nor a live object gives an empty
  // Variant.
  switch (lua_type(CurrentState(), index)) {
    case LUA_TBOOLEAN: return Get<bool>(index);
    case LUA_TNUMBER: return Get<double>(index);
    case LUA_TSTRING: return Get<std::string>(index);
    case LUA_TFUNCTION: return Get<LuaFunction>(index);
    default: return LuaToAddonMgr::Weak::GetObject(index);
  }
}

bool IsType(int index, const TypeInfo& type) {
  const TypeInfo* actual = TypeAt(index);
  if (actual == nullptr) return false;
  // A template also passes for a SceneObject, in line with SceneObjectOf, which resolves it to its
  // root.
  return actual->IsA(type) ||
         (actual == &ObjectTemplate::StaticType() && &type == &SceneObject::StaticType());
}

void RejectOtherTypes(int index, const TypeInfo& type) {
  const TypeInfo* actual = TypeAt(index);
  // A slot without a live object passes, so the exception is kept for an object of a different
  // type.
  if (actual == nullptr || actual->IsA(type)) return;
  throw std::invalid_argument(fmt::format("cannot cast {} to {}", actual->name, type.name));
}

void Converter<const TypeInfo*>::Put(const TypeInfo* type) {
  LuaToAddonMgr::PushObject(type != nullptr ? PlainObject(*type) : PlainObject());
}

const TypeInfo* Converter<const TypeInfo*>::Get(int index, bool safe) {
  if (IsString(index)) {
    const std::string_view name = Converter<std::string_view>::Get(index);
    const TypeInfo* type = LuaToAddonMgr::GetType(name);
    if (type == nullptr) RgsError(safe, fmt::format("bad type name : {}", name));
    return type;
  }
  // Nil, numbers and tables give null without an error, while userdata that is not a type is
  // reported below.
  if (lua_type(CurrentState(), index) != LUA_TUSERDATA) return nullptr;
  if (const std::shared_ptr<TypeInfo> type = PlainObjectAt(index).As<TypeInfo>()) return type.get();
  const TypeInfo* other = TypeAt(index);
  RgsError(safe, other != nullptr ? fmt::format("need Type, got {}", other->name) : "null type");
  return nullptr;
}

bool Converter<const TypeInfo*>::Check(int index) {
  // A string suits only when it names a known type, so a check can fail here where Get would
  // report a bad name.
  if (IsString(index)) return LuaToAddonMgr::GetType(Converter<std::string_view>::Get(index)) != nullptr;
  return IsType(index, TypeOf<TypeInfo>());
}

}  // namespace LuaRgsHelper
}  // namespace zambro
