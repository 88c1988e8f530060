// Turns the tables of a description into JSON.
#pragma once

#include "platform/serial/json.h"

struct lua_State;

namespace zambro::pack {

// A table is a list or a record, never both; records get their keys in order, so the result does not depend
// on how Lua hashes. Throws, naming the path to the value, for whatever JSON cannot hold.
Json LuaToJson(lua_State* state, int index);

}  // namespace zambro::pack
