// Tables as scripts see them: the module "Venrik.MB" and its compact column stores. See docs/tables.md.
#pragma once

#include <cstdint>
#include <string_view>

#include "tables/reader/cell_parser.h"

struct lua_State;

namespace zambro {

class LuaToMB {
 public:
  class Context;
  class RawTable;

  static void Register(lua_State* L);

  // Unlike the host's, it knows no four-character codes.
  static int32_t ParseInt(std::string_view cell);
  // Skips spaces wherever they are, takes no sign, and wraps around.
  static uint64_t ParseULong(std::string_view cell);
  // As `tonumber` would; 0 for what is no number.
  static float ParseFloat(lua_State* L, std::string_view cell);
  // With each backslash-n as a line feed, for which the cell is rewritten.
  static void PushString(lua_State* L, RawText cell);
};

}  // namespace zambro
