/*
 * Words the refusals of host functions and raises them on the current state; both fixed messages
 * end in RaiseError, which does not return.
 */
#include "scripting/binding/argument_checks.h"

#include <fmt/format.h>

namespace zambro {
inline namespace LuaRgsHelper {

void RaiseError(std::string_view text) { lua::Raise(CurrentState(), text); }

void RaiseInvalidArguments(std::string_view method) {
  RaiseError(fmt::format("invalid arguments to method: {}", method));
}

void RaiseInvalidSelf(std::string_view method) {
  RaiseError(fmt::format("invalid self to method: {}", method));
}

}  // namespace LuaRgsHelper
}  // namespace zambro
