#include "platform/lua/object_translator.h"

#include <new>
#include <utility>

#include <fmt/format.h>

#include "platform/lua/class_dispatch.h"
#include "platform/lua/errors.h"

namespace zambro {
namespace {

const char gHandleTag = 0;

int Describe(lua_State* L) {
  if (const Object* object = ObjectTranslator::ToEngineObject(L, 1)) {
    lua::PushText(L, ToString(*object));
  } else {
    const PlainObject plain = ObjectTranslator::ToPlainObject(L, 1);
    lua::PushText(L, plain ? ToString(plain) : "(bad type)");
  }
  return 1;
}

}  // namespace

// Scripts can reach __gc and call it again, so a handle is emptied and never destructed.
struct ObjectTranslator::Handle {
  void Release() {
    if (translator != nullptr) --std::exchange(translator, nullptr)->mCount;
    weak = nullptr;
    std::exchange(plain, {});
  }

  const void* tag = &gHandleTag;  // Tells a handle from other userdata of its size.
  ObjectTranslator* translator = nullptr;
  Ref<Object> weak;
  PlainObject plain;
};

ObjectTranslator::ObjectTranslator(lua_State* L) {
  lua_newtable(L);
  lua_newtable(L);
  lua_pushliteral(L, "v");
  lua_setfield(L, -2, "__mode");
  lua_setmetatable(L, -2);
  mPlainHandles = luaL_ref(L, LUA_REGISTRYINDEX);
}

void ObjectTranslator::Push(lua_State* L, Ref<Object> object) {
  if (!object) return lua_pushnil(L);
  PushHandle(L, object->Type()).weak = object;
}

void ObjectTranslator::Push(lua_State* L, const PlainObject& object) {
  if (!object) return lua_pushnil(L);
  lua_rawgeti(L, LUA_REGISTRYINDEX, mPlainHandles);
  lua_pushlightuserdata(L, object.Address());
  lua_rawget(L, -2);
  if (ToPlainObject(L, -1) != object) {
    lua_pop(L, 1);
    PushHandle(L, object.Type()).plain = object;
    lua_pushlightuserdata(L, object.Address());
    lua_pushvalue(L, -2);
    lua_rawset(L, -4);
  }
  lua_remove(L, -2);
}

Object* ObjectTranslator::ToEngineObject(lua_State* L, int index) {
  Handle* handle = ToHandle(L, index);
  if (handle == nullptr) return nullptr;
  Object* object = handle->weak.Get();
  if (object == nullptr && !handle->plain) handle->Release();
  return object;
}

PlainObject ObjectTranslator::ToPlainObject(lua_State* L, int index) {
  const Handle* handle = ToHandle(L, index);
  return handle != nullptr ? handle->plain : PlainObject();
}

void ObjectTranslator::PushMetatable(lua_State* L, const TypeInfo& type) {
  void* key = const_cast<TypeInfo*>(&type);
  lua_pushlightuserdata(L, key);
  lua_rawget(L, LUA_REGISTRYINDEX);
  if (!lua_isnil(L, -1)) return;
  lua_pop(L, 1);

  luaL_checkstack(L, LUA_MINSTACK, "class hierarchy");
  lua_newtable(L);
  lua::SetClassDispatch(L);
  lua_pushcfunction(L, Collect);
  lua::RawSetField(L, -2, "__gc");
  lua::PushGuarded(L, "__tostring", Describe);
  lua::RawSetField(L, -2, "__tostring");
  if (type.base != nullptr) {
    PushMetatable(L, *type.base);
    lua_setmetatable(L, -2);
  }
  lua_pushlightuserdata(L, key);
  lua_pushvalue(L, -2);
  lua_rawset(L, LUA_REGISTRYINDEX);
}

ObjectTranslator::Handle* ObjectTranslator::ToHandle(lua_State* L, int index) {
  auto* handle = static_cast<Handle*>(lua_touserdata(L, index));
  // The length of a light userdata is 0.
  if (handle == nullptr || lua_objlen(L, index) != sizeof(Handle)) return nullptr;
  return handle->tag == &gHandleTag ? handle : nullptr;
}

int ObjectTranslator::Collect(lua_State* L) {
  if (Handle* handle = ToHandle(L, 1)) handle->Release();
  return 0;
}

ObjectTranslator::Handle& ObjectTranslator::PushHandle(lua_State* L, const TypeInfo& type) {
  auto* handle = new (lua_newuserdata(L, sizeof(Handle))) Handle{.translator = this};
  ++mCount;
  PushMetatable(L, type);
  lua_setmetatable(L, -2);
  return *handle;
}

std::string ToString(const Object& object) {
  return fmt::format("{} ({})", object.Name(), object.Type().name);
}

std::string ToString(const PlainObject& object) {
  if (!object) return {};
  const std::shared_ptr<TypeInfo> type = object.As<TypeInfo>();
  return std::string(type ? type->name : object.Type().name);
}

}  // namespace zambro
