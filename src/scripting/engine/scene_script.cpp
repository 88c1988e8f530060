#include <stdexcept>

#include "platform/assets/object_template.h"
#include "platform/input/collider.h"
#include "platform/render/mesh.h"
#include "scripting/binding/accessors.h"
#include "scripting/converters/host_array.h"
#include "scripting/engine/engine_classes.h"

namespace zambro {
namespace {

const TypeInfo& TypeArgument(int index) {
  const TypeInfo* type = Get<const TypeInfo*>(index);
  if (type == nullptr) throw std::invalid_argument("a type or the name of one expected");
  return *type;
}

Inactive InactiveArgument(int index) { return Get<bool>(index) ? Inactive::Include : Inactive::Skip; }

Ref<Transform> TransformOf(Ref<SceneObject> object) { return object ? &object->GetTransform() : nullptr; }

template <class T>
void PublishType(std::string_view name) {
  ClassType<T>();
  LuaToAddonMgr::AddType(T::StaticType(), name);
}

// Object.

// Assets belong to the package store, which frees them by itself.
int Destroy(lua_State*) {
  const Ref<Object> object = Get<Object>(1);
  if (Cast<Asset>(object)) throw std::invalid_argument("scripts cannot destroy an asset");
  if (const Ref<Component> component = Cast<Component>(object)) component->Destroy();
  if (const Ref<SceneObject> sceneObject = Cast<SceneObject>(object)) sceneObject->Destroy();
  return 0;
}

int Instantiate(lua_State*) { return Put(SceneObject::Instantiate(*GetGameObject(1), GetGameObject(2))); }

// Two handles of one object are unequal to Lua.
int Equals(lua_State*) { return Put(GetVarObject(1) == GetVarObject(2)); }

void RegisterObject() {
  const auto scope = RgsClass<Object>(kObjectClassName);
  PublishType<Object>(kObjectClassName);
  FunctionX("Destroy", Destroy);
  FunctionX("Instantiate", Instantiate);
  FunctionX("Equals", Equals);
  FunctionX("GetInstanceID", Getter<&Object::Id>);
  PropertyX("name", Getter<&Object::Name>, Setter<&SceneObject::SetName>);
}

// What a scene object and its components have in common.

int GetComponentOfType(lua_State*) { return Put(GetGameObject(1)->GetComponent(TypeArgument(2))); }

int GetComponentInChildren(lua_State*) {
  return Put(GetGameObject(1)->GetComponentInChildren(TypeArgument(2), InactiveArgument(3)));
}

int GetComponentsInChildren(lua_State*) {
  const TypeInfo& type = TypeArgument(2);
  VariantList found;
  for (const Ref<Component> component :
       GetGameObject(1)->GetComponentsInChildren<Component>(InactiveArgument(3))) {
    if (component->Type().IsA(type)) found.emplace_back(component);
  }
  return Put(std::make_shared<HostArray>(std::move(found)));
}

int SendMessage(lua_State*) {
  GetGameObject(1)->SendMessage(Get<std::string>(2), Get<std::string>(3));
  return 0;
}

void AddSharedMembers() {
  FunctionX("GetComponent", GetComponentOfType);
  FunctionX("GetComponentInChildren", GetComponentInChildren);
  FunctionX("GetComponentsInChildren", GetComponentsInChildren);
  FunctionX("SendMessage", SendMessage);
  PropertyX("gameObject", [](lua_State*) { return Put(*GetGameObject(1)); }, nullptr);
  PropertyX("transform", Getter<&SceneObject::GetTransform>, nullptr);
  PropertyX("tag", Getter<&SceneObject::Tag>, Setter<&SceneObject::SetTag>);
}

// GameObject and Component.

int NewGameObject(lua_State*) { return Put(SceneObject::Create(Get<std::string>(1), GetGameObject(2))); }
int FindGameObject(lua_State*) { return Put(scene::Find(Get<std::string_view>(1))); }
int FindWithTag(lua_State*) { return Put(scene::FindWithTag(Get<std::string_view>(1))); }
int AddComponent(lua_State*) { return Put(GetGameObject(1)->AddComponent(TypeArgument(2))); }

void RegisterGameObject() {
  const auto scope = RgsClass<SceneObject>(kGameObjectClassName);
  PublishType<SceneObject>(kGameObjectClassName);
  AddSharedMembers();
  FunctionX("New", NewGameObject);
  FunctionX("Find", FindGameObject);
  FunctionX("FindWithTag", FindWithTag);
  FunctionX("AddComponent", AddComponent);
  FunctionX("SetActive", Setter<&SceneObject::SetActive, 2>);
  PropertyX("activeSelf", Getter<&SceneObject::IsActiveSelf>, nullptr);
  PropertyX("activeInHierarchy", Getter<&SceneObject::IsActiveInHierarchy>, nullptr);
  PropertyX("layer", Getter<&SceneObject::Layer>, Setter<&SceneObject::SetLayer>);
}

void RegisterComponent() {
  constexpr std::string_view kName = "Engine.Component";
  const auto scope = RgsClass<Component>(kName);
  PublishType<Component>(kName);
  AddSharedMembers();
  PropertyX("enabled", Getter<&Component::IsEnabled>, Setter<&Component::SetEnabled>);
}

// Transform.

int GetParent(lua_State*) { return Put(TransformOf(GetGameObject(1)->Parent())); }
int ChildCount(lua_State*) { return Put(static_cast<int>(GetGameObject(1)->ChildCount())); }
int GetChild(lua_State*) { return Put(GetGameObject(1)->Child(Get<uint32_t>(2)).GetTransform()); }
int FindChild(lua_State*) { return Put(TransformOf(GetGameObject(1)->Find(Get<std::string_view>(2)))); }
int GetSiblingIndex(lua_State*) { return Put(static_cast<int>(GetGameObject(1)->SiblingIndex())); }

int SetSiblingIndex(lua_State*) {
  GetGameObject(1)->SetSiblingIndex(Get<uint32_t>(2));
  return 0;
}

int SetParent(lua_State*) {
  GetGameObject(1)->SetParent(GetGameObject(2), GetOr(3, true) ? Keep::World : Keep::Local);
  return 0;
}

int TransformPoint(lua_State*) { return Put(GetTransform(1)->TransformPoint(Get<Vec3>(2))); }
int InverseTransformPoint(lua_State*) { return Put(GetTransform(1)->InverseTransformPoint(Get<Vec3>(2))); }

void RegisterTransform() {
  constexpr std::string_view kName = "Engine.Transform";
  const auto scope = RgsClass<Transform>(kName);
  PublishType<Transform>(kName);
  FunctionX("Find", FindChild);
  FunctionX("GetChild", GetChild);
  FunctionX("SetParent", SetParent);
  FunctionX("GetSiblingIndex", GetSiblingIndex);
  FunctionX("SetSiblingIndex", SetSiblingIndex);
  FunctionX("TransformPoint", TransformPoint);
  FunctionX("InverseTransformPoint", InverseTransformPoint);
  PropertyX("parent", GetParent, nullptr);
  PropertyX("childCount", ChildCount, nullptr);
  PropertyX("position", Getter<&Transform::Position>, Setter<&Transform::SetPosition>);
  PropertyX("localPosition", Getter<&Transform::LocalPosition>, Setter<&Transform::SetLocalPosition>);
  PropertyX("localScale", Getter<&Transform::LocalScale>, Setter<&Transform::SetLocalScale>);
  PropertyX("localEulerAngles", Getter<&Transform::LocalEulerAngles>,
            Setter<&Transform::SetLocalEulerAngles>);
}

}  // namespace

void RegisterSceneClasses() {
  RegisterObject();
  RegisterGameObject();
  RegisterComponent();
  RegisterTransform();
  // A template answers to the members of a scene object.
  const auto scope = RgsClass<ObjectTemplate, SceneObject>("Engine.ObjectTemplate");
  LuaToAddonMgr::AddType(MeshRenderer::StaticType(), "Engine.MeshRenderer");
  LuaToAddonMgr::AddType(Collider::StaticType(), "Engine.Collider");
  LuaToAddonMgr::AddType(BoxCollider::StaticType(), "Engine.BoxCollider");
}

}  // namespace zambro
