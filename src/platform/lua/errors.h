// How failures cross between the host and scripts, in both directions.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/lua/stack.h"

namespace zambro {

// A script error, as host code sees it.
class LuaScriptException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace lua {

// Raises a script error of exactly this text. Only for code that a script has called.
[[noreturn]] void Raise(lua_State* L, std::string_view text);
// The script error "<name> : exception \n<text>".
[[noreturn]] void RaiseException(lua_State* L, std::string_view name, const std::exception& error);

// Pushes a function whose exceptions reach scripts through RaiseException. Upvalues 1 and 2 are taken.
void PushGuarded(lua_State* L, std::string_view name, lua_CFunction function);

// Prepares the two functions below. They go on working when scripts replace the debug library.
void OpenTraceback(lua_State* L);
// The message handler for protected calls. It adds the stack to the message, and first that of the coroutine
// when the error came out of one made by coroutine.wrap.
void PushTraceback(lua_State* L);
// The error with which lua_resume left `thread`, and the stack on which it happened.
std::string DescribeFailedThread(lua_State* L, lua_State* thread);

// The error value on top of the stack as text, or "Unknown Lua Error".
std::string ErrorText(lua_State* L);

// As lua_call, but protected: a script error is thrown as a LuaScriptException with its traceback, and the
// function and its arguments are then off the stack.
void Call(lua_State* L, int args, int results);

}  // namespace lua
}  // namespace zambro
