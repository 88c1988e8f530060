/*
 * Builds the tables through which scripts reach host modules and classes. RgsM or RgsClass finds
 * or makes the table of a dotted name and leaves it on top of the stack until the returned guard
 * ends. FunctionX, PropertyX and ClassType write into whatever table is on top, so they must be
 * called within such a scope. Host functions go in wrapped by SafeCall.
 */
#include "scripting/binding/registration.h"

#include <cstdint>
#include <stdexcept>

#include <fmt/format.h>

#include "scripting/script_api.h"

namespace zambro {
namespace {

uint32_t HashCode(const Variant& value) {
  if (const auto* object = value.GetIf<Ref<Object>>()) return static_cast<uint32_t>(object->Id());
  if (const auto* plain = value.GetIf<PlainObject>())
    return static_cast<uint32_t>(std::hash<void*>{}(plain->Address()));
  return static_cast<uint32_t>(std::hash<std::string>{}(ToString(value)));
}

int DescribeHandle(lua_State*) {
  const Variant value = GetVarObject(1);
  if (value.IsNull()) return Put("(bad type)");
  // An id of 255 ends the text in "000000FF".
  return Put(fmt::format("{}: {:08X}", ToString(value), HashCode(value)));
}

int GetClassType(lua_State* L) {
  // Upvalue 1 is the index that SafeCall keeps for itself, so the type is at 2.
  lua_pushvalue(L, lua_upvalueindex(2));
  return 1;
}

// Makes the type's metatable that of the class table on top of the stack.
void CreateMetatable(lua_State* L, const TypeInfo& type, const TypeInfo* baseType) {
  ObjectTranslator::PushMetatable(L, type);
  if (baseType != nullptr) {
    ObjectTranslator::PushMetatable(L, *baseType);
    lua_setmetatable(L, -2);
  }
  lua_setmetatable(L, -2);
}

void SetAccessor(int slot, lua_CFunction fn) {
  if (fn == nullptr) return;
  SafeCall::Push(fn);
  lua_rawseti(CurrentState(), -2, slot);
}

}  // namespace

inline namespace LuaRgsHelper {

bool TryPushModule(std::string_view name, void (*onNewTable)(lua_State*)) {
  lua_State* L = CurrentState();
  lua_pushvalue(L, LUA_GLOBALSINDEX);
  // Cut by hand, with no list of the parts: a component that is destroyed in play comes here for its module.
  while (true) {
    const size_t dot = name.find('.');
    const std::string_view part = name.substr(0, dot);
    lua::RawGetField(L, -1, part);
    if (lua_isnil(L, -1)) {
      lua_pop(L, 1);
      lua_newtable(L);
      if (onNewTable != nullptr) onNewTable(L);
      lua_pushvalue(L, -1);
      lua::RawSetField(L, -3, part);
    } else if (!lua_istable(L, -1)) {
      // Takes off the value and its parent, so a failure leaves the stack as it was. Levels made
      // on the way stay.
      lua_pop(L, 2);
      return false;
    }
    // Drops the parent, so one table is left per turn: "a.b" goes from the globals to a, then to
    // b.
    lua_remove(L, -2);
    if (dot == std::string_view::npos) return true;
    name.remove_prefix(dot + 1);
  }
}

void PushModule(std::string_view name) {
  if (!TryPushModule(name)) throw std::runtime_error(fmt::format("Bad module name {}", name));
}

void PushObjectMetatable(std::string_view name, const TypeInfo& type, const TypeInfo* baseType) {
  lua_State* L = CurrentState();
  PushModule(name);
  // A class registered again keeps its first metatable, and with it its first base.
  if (lua_getmetatable(L, -1) == 0) {
    CreateMetatable(L, type, baseType);
    lua_getmetatable(L, -1);
  }
  LuaToAddonMgr::PushReference(LuaToAddonMgr::m_ref___tostring);
  SafeCall::Push(DescribeHandle);
  lua_rawset(L, -3);
}

RgsModule RgsM(std::string_view name) {
  const int origTop = lua_gettop(CurrentState());
  PushModule(name);
  return {CurrentState(), origTop};
}

RgsObject RgsClass(std::string_view name, const TypeInfo& type, const TypeInfo* baseType) {
  const int origTop = lua_gettop(CurrentState());
  PushObjectMetatable(name, type, baseType);
  return {CurrentState(), origTop};
}

void FunctionX(std::string_view name, lua_CFunction fn) {
  SafeCall::Push(fn);
  lua::RawSetField(CurrentState(), -2, name);
}

void PropertyX(std::string_view name, lua_CFunction getter, lua_CFunction setter) {
  lua_createtable(CurrentState(), 2, 0);
  SetAccessor(1, getter);
  SetAccessor(2, setter);
  lua::RawSetField(CurrentState(), -2, name);
}

void ClassType(const TypeInfo& type) {
  LuaToAddonMgr::AddType(type);
  // Put pushes the type and returns how many values it pushed, here 1, which serves as the upvalue
  // count.
  SafeCall::Push(GetClassType, Put(&type));
  lua::RawSetField(CurrentState(), -2, "GetClassType");
}

}  // namespace LuaRgsHelper
}  // namespace zambro
