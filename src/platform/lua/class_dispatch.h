// How a handle or a class table finds its members: in its metatable, then up the chain of metatables.
// A member is a function, or a property: the table {getter, setter}, either of which may be absent.
#pragma once

struct lua_State;

namespace zambro::lua {

// Puts the dispatch functions into the registry.
void OpenClassDispatch(lua_State* L);

// Gives the table on top of the stack its __index, __newindex and __call.
void SetClassDispatch(lua_State* L);

}  // namespace zambro::lua
