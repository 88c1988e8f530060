// The members that walk, place and wire scene objects.

#include <cmath>
#include <stdexcept>

#include "core/app/update_component.h"
#include "core/logging/log.h"
#include "platform/animation/animator.h"
#include "platform/input/collider.h"
#include "resources/pools/prefab_pool_extensions.h"
#include "scripting/components/script_component.h"
#include "scripting/engine/engine_classes.h"
#include "scripting/script_api.h"
#include "ui/script_api/game_object.h"
#include "ui/script_api/script_object.h"
#include "ui/script_api/tag_components.h"
#include "ui/script_api/widget_classes.h"
#include "ui/widgets/lazy_texture.h"

namespace zambro {
namespace {

// Value of the third argument of GO_WorldPointToLocal that asks for a plain offset. Other values,
// or no argument, select the full inverse transform.
constexpr int kModeOffsetOnly = 1;

Ref<SceneObject> ChildAt(const SceneObject& object, int index) {
  // The sign must be tested before the cast below. Cast to size_t, -1 becomes a huge number and
  // would yield null like an index past the end. With three children, 0 to 2 give a child, 3 gives
  // null and -1 throws.
  if (index < 0) throw std::out_of_range("a child's index cannot be negative");
  if (static_cast<size_t>(index) >= object.ChildCount()) return nullptr;
  return object.Child(index);
}

// Reads x and y from arguments 2 and 3. The caller passes the z in force, which is kept when the
// script leaves out argument 4, so two-dimensional callers do not flatten the object.
Vec3 GetXyAndOptionalZ(float presentZ) { return {Get<float>(2), Get<float>(3), GetOr(4, presentZ)}; }

int PutXyz(Vec3 value) { return Put(value.x, value.y, value.z); }

// Shared by GO_GetComponent and GetNGUILazyTexture, which differ in where the optional child
// selector stands. A child that is not found gives the script a null result, not an error.
int PutComponentOfChild(const TypeInfo& type, int childPosition) {
  const Ref<SceneObject> object = LuaToGameObject::SelectChild(*GetGameObject(1), childPosition);
  return Put(object ? object->GetComponent(type) : nullptr);
}

int GO_GetComponent(lua_State*) {
  // The type is argument 2, which moves the optional child selector to 3.
  const TypeInfo* type = Get<const TypeInfo*>(2);
  if (type == nullptr) throw std::invalid_argument("GO_GetComponent needs a type");
  return PutComponentOfChild(*type, 3);
}

int GO_Find(lua_State*) { return Put(GetGameObject(1)->Find(Get<std::string_view>(2))); }

int GO_DestroySelf(lua_State*) {
  PrefabPoolExtensions::EffectCache(GetGameObject(1));
  return 0;
}

int GO_GetChild(lua_State*) { return Put(ChildAt(*GetGameObject(1), Get<int>(2))); }

int GO_AddChild(lua_State*) {
  const Ref<SceneObject> child = PrefabPoolExtensions::SpawnGameObject(GetGameObject(1), Get<std::string>(2));
  // A failed spawn raises an error here, so a script never receives a null child from this call.
  if (!child) RaiseInvalidArguments("GO_AddChild");
  return Put(child);
}

int GO_DestroyChild(lua_State*) {
  const SceneObject& object = *GetGameObject(1);
  // The sign test keeps ChildAt from throwing: a negative index is ignored here, while GO_GetChild
  // raises an error for the same value.
  if (const int index = Get<int>(2); index >= 0) PrefabPoolExtensions::EffectCache(ChildAt(object, index));
  return 0;
}

int GO_SetScale(lua_State*) {
  Transform& transform = *GetTransform(1);
  transform.SetLocalScale(GetXyAndOptionalZ(transform.LocalScale().z));
  return 0;
}

int GO_GetScale(lua_State*) { return PutXyz(GetTransform(1)->LocalScale()); }

int GO_RotateDegree(lua_State*) {
  Transform& transform = *GetTransform(1);
  // Multiplying the new turn on the right applies it on top of the present rotation, so calls add
  // up: 30 followed by 30 leaves the object 60 further round, not at 30.
  transform.SetLocalRotation(transform.LocalRotation() * RotationZ(Get<float>(2)));
  return 0;
}

int GO_WorldPointToLocal(lua_State*) {
  const Transform& transform = *GetTransform(1);
  const auto point = Get<Vec3>(2);
  const bool isOffset = GetOr(3, 0) == kModeOffsetOnly;
  // The offset form takes away the position alone and ignores the object's rotation and scale. The
  // other form undoes all three.
  const Vec3 local = isOffset ? point - transform.Position() : transform.InverseTransformPoint(point);
  // Each coordinate is rounded up, toward positive infinity. A point at x 10.5 seen from an object
  // at x 8 is 2.5 away and gives 3, while -2.7 gives -2.
  return Put(Vec3(CeilToInt(local.x), CeilToInt(local.y), CeilToInt(local.z)));
}

int GO_PlayAnimation(lua_State*) {
  const Ref<SceneObject> object = GetGameObject(1);
  // An object that is gone is passed over in silence, but an object without an Animator is logged,
  // since that points to a wrongly built prefab or a wrong target.
  if (!object) return 0;
  const Ref<Animator> animator = object->GetComponent<Animator>();
  if (!animator) {
    FWDebugUtil::LogError("GO_PlayAnimation err.not find Animator");
    return 0;
  }
  // The animator is rebound, enabled and given its speed before Play, so the state starts with
  // these settings in force. An omitted speed resets to 1, even if an earlier call set another.
  animator->Rebind();
  animator->SetEnabled(true);
  animator->SetSpeed(GetOr(3, 1.f));
  animator->Play(Get<std::string_view>(2));
  return 0;
}

int GO_self(lua_State*) {
  const Ref<LuaToVariables> component = GetGameObject(1)->GetComponent<LuaToVariables>();
  if (!component) return PutNil();
  // Init runs on each read, before m_ref_self is fetched, so a script can ask for the component
  // before anything else has set it up. Without a LuaToVariables the property is nil.
  component->Init();
  return Put(component->m_ref_self);
}

int SetParent(lua_State*) {
  // In a property setter the object is argument 1 and the assigned value stands at kPropertyValue,
  // so both are resolved the same way.
  GetGameObject(1)->SetParent(GetGameObject(kPropertyValue));
  return 0;
}

int GO_childCount(lua_State*) { return Put(static_cast<int>(GetGameObject(1)->ChildCount())); }

int SetWorldPoint(lua_State*) {
  // The script supplies x and y alone, and the world z becomes 0 whatever it was. GO_SetPosition
  // differs: it works in local space and keeps z.
  GetTransform(1)->SetPosition(Vec3(Get<Vec2>(kPropertyValue), 0.f));
  return 0;
}

int GO_onUpdate(lua_State*) {
  // The type is checked before the dereference below, so a destroyed or wrong object ends in
  // MissingObjectError. The component holds one function, so a second assignment replaces the
  // first.
  if (!IsType<SceneObject>(1)) throw MissingObjectError();
  UpdateComponent::CheckArg(*GetGameObject(1))->fnUpdate = Get<LuaFunction>(kPropertyValue);
  return 0;
}

void RegisterTreeAndPlacement() {
  FunctionX("GO_GetComponent", GO_GetComponent);
  FunctionX("GO_Find", GO_Find);
  FunctionX("GO_DestroySelf", GO_DestroySelf);
  FunctionX("GO_GetChild", GO_GetChild);
  FunctionX("GO_AddChild", GO_AddChild);
  FunctionX("GO_DestroyChild", GO_DestroyChild);
  FunctionX("GO_SetPosition", LuaToGameObject::GO_SetPosition);
  FunctionX("GO_GetPosition", LuaToGameObject::GO_GetPosition);
  FunctionX("GO_SetScale", GO_SetScale);
  FunctionX("GO_GetScale", GO_GetScale);
  FunctionX("GO_RotateDegree", GO_RotateDegree);
  FunctionX("GO_WorldPointToLocal", GO_WorldPointToLocal);
}

// These members are borrowed from other classes. Some of them, such as LuaToInteractable::Enable,
// are also registered under a shorter name by a picture class, so a change to their arguments
// affects both.
void RegisterWidgetMembers() {
  FunctionX("GO_SetScript", LuaToScriptObject::SetScript);
  FunctionX("GO_RemoveScript", LuaToScriptObject::RemoveScript);
  FunctionX("GO_GetNGUILazyTexture", LuaToGameObject::GetNGUILazyTexture);
  FunctionX("GO_GetFontString", LuaToFontString::GetFontString);
  FunctionX("GO_GetNGUITexture", LuaToTexture::GetTexture);
  FunctionX("GO_GetNGUISlider", LuaToSlider::GetSlider);
  FunctionX("GO_NGUIClickEnable", LuaToInteractable::Enable);
  FunctionX("GO_NGUIClickDisable", LuaToInteractable::Disable);
  FunctionX("GO_SetNGUIDocking", LuaToNGUILazyTexture::SetNGUIDocking);
  FunctionX("GO_SetNGUIGrayscale", LuaToNGUILazyTexture::SetNGUIGrayscale);
  FunctionX("GO_SetNGUIDrawAlpha", LuaToNGUILazyTexture::GO_SetNGUIDrawAlpha);
  FunctionX("GO_SetNGUISortingLayer", LuaToNGUILazyTexture::GO_SetNGUISortingLayer);
  FunctionX("GO_MarkParentAsChanged", LuaToScriptObject::MarkParentAsChanged);
}

// A null getter makes a property write-only and a null setter makes it read-only. GO_index is the
// number stored in GameIndexComponent and has nothing to do with the child index that GO_GetChild
// takes.
void RegisterProperties() {
  PropertyX("GO_component", GO_self, nullptr);
  PropertyX("GO_active", Getter<&SceneObject::IsActiveSelf>, Setter<&SceneObject::SetActive>);
  PropertyX("GO_depth", LuaToGameObject::get_GO_depth, LuaToGameObject::set_GO_depth);
  PropertyX("GO_parent", Getter<&SceneObject::Parent>, SetParent);
  PropertyX("GO_childCount", GO_childCount, nullptr);
  PropertyX("GO_index", LuaToGameObject::get_GO_gameId, LuaToGameObject::set_GO_gameId);
  PropertyX("GO_worldPoint", Getter<&Transform::Position>, SetWorldPoint);
  PropertyX("GO_onUpdate", nullptr, GO_onUpdate);
}

}  // namespace

Ref<SceneObject> LuaToGameObject::Self() { return GetGameObject(1); }

// A number selects by child index, with the range rules of ChildAt, and a string selects by Find.
// Any other argument, including none, leaves the object itself selected.
Ref<SceneObject> LuaToGameObject::SelectChild(Ref<SceneObject> object, int position) {
  if (IsNumber(position)) return ChildAt(*object, Get<int>(position));
  return IsString(position) ? object->Find(Get<std::string_view>(position)) : object;
}

SceneObject& LuaToGameObject::ObjectOrNamedChild(Ref<SceneObject> object, int position) {
  // The child name is optional: without an argument at this position the caller works on the
  // object itself.
  if (!IsArg(position)) return *object;
  const auto path = Get<std::string_view>(position);
  if (path.empty()) FWDebugUtil::LogError("bad arg {0}, need child name.", position);
  return *object->Find(path);
}

// Also registered by the label and picture classes, so argument 1 may be a widget as well as a
// scene object. An object at local (1, 2, 5) that is given 10 and 20 ends at (10, 20, 5).
int LuaToGameObject::GO_SetPosition(lua_State*) {
  Transform& transform = *GetTransform(1);
  transform.SetLocalPosition(GetXyAndOptionalZ(transform.LocalPosition().z));
  return 0;
}

int LuaToGameObject::GO_GetPosition(lua_State*) { return PutXyz(GetTransform(1)->LocalPosition()); }

int LuaToGameObject::GetNGUILazyTexture(lua_State*) {
  return PutComponentOfChild(NGUILazyTexture::StaticType(), 2);
}

int LuaToGameObject::get_GO_gameId(lua_State*) { return Put(GameIndexComponent::CheckArg(Self())->gameId); }

int LuaToGameObject::set_GO_gameId(lua_State*) {
  GameIndexComponent::CheckArg(Self())->gameId = Get<int32_t>(kPropertyValue);
  return 0;
}

// Depth is the z of the box collider's centre, not a widget's drawing depth. Without a box it
// reads as nil, and set_GO_depth ignores the value.
int LuaToGameObject::get_GO_depth(lua_State*) {
  const Ref<BoxCollider> box = Self()->GetComponent<BoxCollider>();
  return box ? Put(box->CenterZ()) : PutNil();
}

int LuaToGameObject::set_GO_depth(lua_State*) {
  if (const Ref<BoxCollider> box = Self()->GetComponent<BoxCollider>())
    box->SetCenterZ(Get<float>(kPropertyValue));
  return 0;
}

void LuaToGameObject::Register(lua_State*) {
  // The registering calls below name no class. They rely on this scope, which must stay open until
  // the last of them has run.
  const auto scope = RgsClass<SceneObject, Object>(kGameObjectClassName);
  RegisterTreeAndPlacement();
  RegisterWidgetMembers();
  FunctionX("GO_PlayAnimation", GO_PlayAnimation);
  FunctionX("Animator_GetCurrentStateLength", Getter<&Animator::CurrentLength>);
  RegisterTweens();
  RegisterProperties();
}

}  // namespace zambro
