// string.merge on a template from outside, such as a localised text, with values of each kind: as arguments,
// and as one table.

#include "fuzz/fuzz_support.h"
#include "platform/lua/stack.h"

namespace {

void PushValues(lua_State* L) {
  lua_pushinteger(L, 42);
  lua_pushnumber(L, -7.5);
  lua_pushstring(L, "text");
  lua_pushboolean(L, 1);
  lua_pushnil(L);
  lua_pushinteger(L, 0x7FFFFFFF);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zambro;
  lua_State* L = fuzz::ScriptState();
  const std::string_view pattern = fuzz::Bytes(data, size);
  constexpr int kValueCount = 6;

  lua_pushlstring(L, pattern.data(), pattern.size());
  PushValues(L);
  fuzz::CallScript(L, "string", "merge", 1 + kValueCount);
  lua_settop(L, 0);

  lua_pushlstring(L, pattern.data(), pattern.size());
  lua_createtable(L, kValueCount, 0);
  PushValues(L);
  for (int key = kValueCount; key >= 1; --key) lua_rawseti(L, -1 - key, key);
  fuzz::CallScript(L, "string", "merge", 2);
  lua_settop(L, 0);
  return 0;
}
