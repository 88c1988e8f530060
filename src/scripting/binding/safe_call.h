// The trampoline through which scripts call every host function. It points LuaToAddonMgr::m_L at the calling
// thread, and turns an exception into the script error "[SafeCall] : exception \n<text>".
#pragma once

#include <exception>
#include <string_view>
#include <vector>

#include "platform/lua/stack.h"

namespace zambro {
inline namespace LuaRgsHelper {

class SafeCall {
 public:
  // Points `m_L` at a thread for as long as it lives.
  class GuardL {
   public:
    explicit GuardL(lua_State* L);
    GuardL(const GuardL&) = delete;
    GuardL& operator=(const GuardL&) = delete;
    ~GuardL();

   private:
    lua_State* mPrevious;
  };

  // The function's index, from 1.
  static int Make(lua_CFunction fn);
  // Pushes its closure. The `upCount` values on top of the stack become upvalues 2, 3 and so on.
  static void Push(lua_CFunction fn, int upCount = 0);

 private:
  static int Call(lua_State* L);

  static inline std::vector<lua_CFunction> mCacheInfos;
};

}  // namespace LuaRgsHelper

// For functions that may serve another state than the main one.
class LuaRaw {
 public:
  // Through the trampoline on the main state. Elsewhere `m_L` is left alone, and `name` heads its errors.
  static void PushFunction(lua_State* L, std::string_view name, lua_CFunction fn);
  [[noreturn]] static void Error(std::string_view name, lua_State* L, const std::exception& error);
};

}  // namespace zambro
