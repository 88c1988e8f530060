// How the column stores read a single cell.
#include "platform/lua/stack.h"
#include "platform/text/loose_numbers.h"
#include "tables/columns/lua_to_mb.h"
#include "tables/reader/cell_numbers.h"

namespace zambro {

int32_t LuaToMB::ParseInt(std::string_view cell) { return cells::SignedDigits(cell); }

uint64_t LuaToMB::ParseULong(std::string_view cell) { return text::ParseULong(cell); }

float LuaToMB::ParseFloat(lua_State* L, std::string_view cell) {
  if (cell.empty()) return 0.f;
  lua::PushText(L, cell);
  const auto value = static_cast<float>(lua_tonumber(L, -1));
  lua_pop(L, 1);
  return value;
}

void LuaToMB::PushString(lua_State* L, RawText cell) { lua::PushText(L, Parser::MakeNewline(cell)); }

}  // namespace zambro
