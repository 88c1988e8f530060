// string.unpack on a record from outside, with a format up to the first zero byte; then string.pack of what
// it gave, in the same format.

#include "fuzz/fuzz_support.h"
#include "platform/lua/stack.h"
#include "platform/text/cut.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zambro;
  lua_State* L = fuzz::ScriptState();
  const auto [format, record] = text::Cut(fuzz::Bytes(data, size), '\0');
  lua_pushlstring(L, format.data(), format.size());
  lua_pushlstring(L, format.data(), format.size());
  const std::string_view bytes = record.value_or("");
  lua_pushlstring(L, bytes.data(), bytes.size());
  const int count = fuzz::CallScript(L, "string", "unpack", 2);
  if (count >= 0) {
    fuzz::CallScript(L, "string", "pack", count + 1);
  }
  lua_settop(L, 0);
  return 0;
}
