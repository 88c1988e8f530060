// Host objects as scripts hold them: a userdata, with the metatable of the object's run-time type.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/object.h"
#include "platform/lua/plain_object.h"
#include "platform/lua/stack.h"

namespace zambro {

class ObjectTranslator {
 public:
  explicit ObjectTranslator(lua_State* L);
  ObjectTranslator(const ObjectTranslator&) = delete;
  ObjectTranslator& operator=(const ObjectTranslator&) = delete;

  // A new weak handle each time. Nil for an object that is gone.
  void Push(lua_State* L, Ref<Object> object);
  // The same handle for as long as scripts hold it. Nil for none.
  void Push(lua_State* L, const PlainObject& object);

  // Null unless the slot holds a handle of that kind whose object still exists.
  static Object* ToEngineObject(lua_State* L, int index);
  static PlainObject ToPlainObject(lua_State* L, int index);

  // Made on first use, and chained to that of the base type.
  static void PushMetatable(lua_State* L, const TypeInfo& type);

  // The handles that have been neither collected nor found dead.
  int32_t Count() const { return mCount; }

 private:
  struct Handle;

  static Handle* ToHandle(lua_State* L, int index);
  static int Collect(lua_State* L);
  Handle& PushHandle(lua_State* L, const TypeInfo& type);

  int32_t mCount = 0;
  int mPlainHandles;  // A weak table, by the object's address.
};

// "Title (Label)".
std::string ToString(const Object& object);
// The name of its type; for a type value, the name of that type.
std::string ToString(const PlainObject& object);

}  // namespace zambro
