/*
 * Walks a Lua value recursively: a table hands each of its values back to the type switch, with
 * the value on top of the Lua stack. The keys on the way down are kept in one shared path, which
 * both names the place in errors and limits the depth.
 */
#include "pack/lua_to_json.h"

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/ranges.h>
#include <lua.hpp>
#include <nlohmann/json.hpp>

namespace zambro::pack {
namespace {

constexpr int kMaxDepth = 100;
constexpr double kMaxExactInteger = 9007199254740992.0;

class Converter {
 public:
  explicit Converter(lua_State* state) : mState(state) {}

  // A table's index must count from the bottom of the stack, because the walk pushes keys and
  // values while it still uses the index.
  Json Value(int index) {
    switch (lua_type(mState, index)) {
      case LUA_TBOOLEAN: return lua_toboolean(mState, index) != 0;
      case LUA_TNUMBER: return Number(lua_tonumber(mState, index));
      case LUA_TSTRING: return Text(index);
      case LUA_TTABLE: return Table(index);
      default: Fail(fmt::format("a {} cannot be packed", luaL_typename(mState, index)));
    }
  }

 private:
  [[noreturn]] void Fail(std::string_view problem) const {
    throw std::runtime_error(mPath.empty() ? std::string(problem)
                                           : fmt::format("{}: {}", fmt::join(mPath, "."), problem));
  }

  // Takes the length from Lua, so zero bytes inside a text survive. Called only for real strings:
  // lua_tostring would turn a number key into a string in place and confuse lua_next.
  std::string Text(int index) const { return {lua_tostring(mState, index), lua_objlen(mState, index)}; }

  Json Number(double number) const {
    if (!std::isfinite(number)) Fail("the number is not finite");
    // 3.0 becomes the integer 3, while 0.5 stays a fraction. Beyond the limit a double no longer
    // holds every integer.
    if (number == std::trunc(number) && std::abs(number) <= kMaxExactInteger)
      return static_cast<int64_t>(number);
    return number;
  }

  // The value on top of the stack.
  Json Member(std::string key) {
    mPath.push_back(std::move(key));
    Json value = Value(lua_gettop(mState));
    mPath.pop_back();
    return value;
  }

  Json Table(int index) {
    // The path grows by one key a level, so a table that contains itself ends here instead of
    // exhausting the stack.
    if (mPath.size() >= kMaxDepth)
      throw std::runtime_error("a table contains itself or is nested too deeply");
    luaL_checkstack(mState, 2, "nested tables");
    std::map<std::string, Json> members;
    std::map<double, Json> elements;
    // Each round pops the value and leaves the key, from which lua_next goes on.
    for (lua_pushnil(mState); lua_next(mState, index) != 0; lua_pop(mState, 1)) {
      if (lua_type(mState, -2) == LUA_TSTRING) {
        members[Text(-2)] = Member(Text(-2));
      } else if (lua_type(mState, -2) == LUA_TNUMBER) {
        const double position = lua_tonumber(mState, -2);
        elements[position] = Member(fmt::format("{}", position));
      } else {
        Fail("a key is neither a text nor a number");
      }
    }
    if (!members.empty() && !elements.empty()) Fail("the table is both a list and a record");

    // An empty table has neither kind of key and becomes an empty list.
    Json table = members.empty() ? Json::array() : Json::object();
    for (auto& [key, value] : members) table[key] = std::move(value);
    for (auto& [position, value] : elements) {
      // The map sorts the positions, so they must run 1, 2, 3 and on. Keys 1, 2 and 4 fail at 4
      // with "element 3 is nil".
      if (position != static_cast<double>(table.size() + 1))
        Fail(fmt::format("element {} is nil", table.size() + 1));
      table.push_back(std::move(value));
    }
    return table;
  }

  lua_State* mState;
  std::vector<std::string> mPath;
};

}  // namespace

Json LuaToJson(lua_State* state, int index) { return Converter(state).Value(index); }

}  // namespace zambro::pack
