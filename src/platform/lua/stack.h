// Lua's own interface, and the everyday stack operations that it lacks.
// Lua is built as C++: a script error unwinds like an exception, though it is no std::exception.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include <lua.hpp>

#include "platform/base/math.h"

namespace zambro::lua {

// Sets the stack back to the height it had when the guard was made. It leaves alone a stack that is being
// unwound inside a script's call, because the message of a script error travels on top of it.
class [[nodiscard]] StackGuard {
 public:
  explicit StackGuard(lua_State* L) : StackGuard(L, L != nullptr ? lua_gettop(L) : 0) {}
  StackGuard(lua_State* L, int top) : mState(L), mTop(top) {}
  StackGuard(const StackGuard&) = delete;
  StackGuard& operator=(const StackGuard&) = delete;
  ~StackGuard();

 private:
  lua_State* mState;
  int mTop;
  int mExceptionsBefore = std::uncaught_exceptions();
};

inline void PushText(lua_State* L, std::string_view text) {
  lua_pushlstring(L, text.empty() ? "" : text.data(), text.size());
}

// The bytes of a string, for as long as it stays on the stack. A number is turned into a string in its slot.
inline std::optional<std::string_view> ToText(lua_State* L, int index) {
  size_t length = 0;
  const char* bytes = lua_tolstring(L, index, &length);
  if (bytes == nullptr) return std::nullopt;
  return std::string_view(bytes, length);
}

// The arguments on the stack as `print` shows them: each through the global tostring, with tabs between.
std::string PrintedLine(lua_State* L);

// Pops a value into the table at `table`, whatever metatable that has.
void RawSetField(lua_State* L, int table, std::string_view key);
void RawGetField(lua_State* L, int table, std::string_view key);

// A vector is a table with the keys x, y and z, and a colour one with r, g, b and a.
void PushVec2(lua_State* L, Vec2 value);
void PushVec3(lua_State* L, Vec3 value);
void PushColor(lua_State* L, Color value);
// These throw when the slot holds no table. A missing key reads 0, and a missing alpha 1.
Vec3 ToVec3(lua_State* L, int index);
Color ToColor(lua_State* L, int index);

}  // namespace zambro::lua
