// The script errors with which host functions refuse their arguments. `method` reads "Class:Member".
#pragma once

#include <string_view>

#include "scripting/converters/object_converters.h"

namespace zambro {
inline namespace LuaRgsHelper {

// Ends the host function with a script error of exactly this text.
[[noreturn]] void RaiseError(std::string_view text);
// "invalid arguments to method: <method>"
[[noreturn]] void RaiseInvalidArguments(std::string_view method);
// "invalid self to method: <method>"
[[noreturn]] void RaiseInvalidSelf(std::string_view method);

// Raises `usage` as it stands ("Usage: GetName()") unless there are that many arguments, self included.
inline void RequireArgCount(int count, std::string_view usage) {
  if (ArgCount() != count) RaiseError(usage);
}

// Raises "invalid arguments" unless the arguments from the first on suit the types.
template <class... Types>
void RequireTypes(std::string_view method) {
  if (!CheckTypes<Types...>(1)) RaiseInvalidArguments(method);
}

// The first argument, which must itself be a live `T`. Raises "invalid arguments" otherwise.
template <class T>
T& RequireObject(std::string_view method) {
  RequireTypes<T>(method);
  return *Get<T>(1);
}

// The first argument as Get reads it. Raises "invalid self" when there is none.
template <class T>
T& RequireSelf(std::string_view method) {
  const Ref<T> self = Get<Ref<T>>(1);
  if (!self) RaiseInvalidSelf(method);
  return *self;
}

}  // namespace LuaRgsHelper
}  // namespace zambro
