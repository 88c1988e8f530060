// Publishing host functions to scripts:
//
//   void ScoreManager::Register(lua_State*) {
//     const auto scope = RgsM("ScoreManager");
//     FunctionX("GetScore", TOLUA_GetScore);
//   }
#pragma once

#include <string_view>

#include "platform/lua/plain_object.h"
#include "platform/lua/stack.h"

namespace zambro {
inline namespace LuaRgsHelper {

// Where a property's setter finds its value.
inline constexpr int kPropertyValue = 3;

// A scope keeps its table on top of the stack until it ends.
using RgsModule = lua::StackGuard;
using RgsObject = lua::StackGuard;

// Pushes the table of a dotted name, making the levels that are missing. Throws when one is no table.
void PushModule(std::string_view name);
// The same, but it gives false and pushes nothing. `onNewTable` finds each table it makes on top of the
// stack.
bool TryPushModule(std::string_view name, void (*onNewTable)(lua_State*) = nullptr);
// Pushes the class table and above it its metatable, which every handle of the type shares.
void PushObjectMetatable(std::string_view name, const TypeInfo& type, const TypeInfo* baseType);

RgsModule RgsM(std::string_view name);
RgsObject RgsClass(std::string_view name, const TypeInfo& type, const TypeInfo* baseType = nullptr);

// What is not found in the class is looked for in `TBase`, or without one in the class's own base.
template <class T>
RgsObject RgsClass(std::string_view name) {
  return RgsClass(name, TypeOf<T>());
}
template <class T, class TBase>
RgsObject RgsClass(std::string_view name) {
  return RgsClass(name, TypeOf<T>(), &TypeOf<TBase>());
}

// These add to the open scope.

void FunctionX(std::string_view name, lua_CFunction fn);
// The getter gets (object) and the setter (object, nil, value). Either may be null.
void PropertyX(std::string_view name, lua_CFunction getter, lua_CFunction setter);
// Adds "GetClassType", and lets scripts name the type.
void ClassType(const TypeInfo& type);

template <class T>
void ClassType() {
  ClassType(TypeOf<T>());
}

}  // namespace LuaRgsHelper
}  // namespace zambro
