// "Venrik.MB.Array" and "Venrik.MB.ArrayMulti": arrays of numbers, and the values that one row has in a
// group of same-named fields. Both count from 0.
#include <algorithm>
#include <bit>
#include <string>

#include "platform/lua/errors.h"
#include "platform/text/format.h"
#include "tables/columns/column_kinds.h"
#include "tables/columns/column_reads.h"

namespace zambro::columns {
namespace {

constexpr int32_t kMostElementsShown = 10;

// Checks argument 1 in stages: it must be a userdata, carry exactly the expected metatable, and
// hold a block that From accepts. The metatable comes before From so that a userdata of another
// kind is refused before its bytes are read as this header. The reference points into Lua's memory
// and holds while argument 1 stays on the stack.
template <class Block>
Block& CheckSelf(lua_State* L, std::string_view kind, const Metatable& metatable) {
  if (!lua_isuserdata(L, 1)) lua::Raise(L, Format("bad {0} self pointer", kind));
  if (lua_getmetatable(L, 1) == 0) lua::Raise(L, Format("bad {0} metatable", kind));
  if (!metatable.IsAt(L, -1)) lua::Raise(L, Format("bad {0} metatable pointer", kind));
  lua_pop(L, 1);
  Block* block = Block::From(L, 1);
  if (block == nullptr) lua::Raise(L, Format("bad {0} self pointer", kind));
  return *block;
}

// Both wrap argument 1.

class NumberArray {
 public:
  static constexpr std::string_view kHeading = "MBArray#{0}#";

  explicit NumberArray(lua_State* state) : L(state), mArray(CheckSelf<MBArray>(L, "MBArray", Kinds::Array)) {}

  int32_t Count() const { return mArray.count; }
  void Push(int32_t position) const { mArray.Elements().Push(L, position); }

  std::string Text(int32_t position) const {
    const int32_t number = mArray.Elements().Get(position);
    // Elements of type Single are kept as float bits, so they must be turned back before
    // formatting.
    return mArray.type == DataType::Single ? FormatValue(std::bit_cast<float>(number)) : FormatValue(number);
  }

 private:
  // Must stay declared before mArray, whose initializer already reads L.
  lua_State* L;
  MBArray& mArray;
};

class FieldArray {
 public:
  static constexpr std::string_view kHeading = "MBArrayMulti:{0}:";

  explicit FieldArray(lua_State* state)
      : L(state), mHandle(CheckSelf<MBArrayMulti>(L, "MBArrayMulti", Kinds::ArrayMulti)) {}

  int32_t Count() const { return mHandle.column->count; }

  // Pushes the value that the handle's row has in the member field at this position. The handle's
  // environment leads to the columns table, and the group's header column gives the member's entry
  // in it, counted from 1. A column that yields nothing gives nil. The result replaces the
  // environment's slot, so the stack grows by exactly one.
  void Push(int32_t position) const {
    lua_getfenv(L, 1);
    const int result = lua_gettop(L);
    lua_rawgeti(L, result, MBArrayMulti::kColumnsEntry);
    luaL_checktype(L, -1, LUA_TTABLE);
    lua_rawgeti(L, -1, mHandle.column->Values().Get(position));
    if (MBColumn_Push(L, mHandle.index) == 0) lua_pushnil(L);
    lua_replace(L, result);
    lua_settop(L, result);
  }

  // Formats through the script's global tostring, so a value looks here as it does in scripts, and
  // a replaced tostring takes effect. A result without text becomes an empty string.
  std::string Text(int32_t position) const {
    const lua::StackGuard guard(L);
    lua_getglobal(L, "tostring");
    Push(position);
    lua_call(L, 1, 1);
    return std::string(lua::ToText(L, -1).value_or(""));
  }

 private:
  lua_State* L;
  MBArrayMulti& mHandle;
};

template <class Array>
int Index(lua_State* L) {
  const Array array(L);
  const int32_t position = ToPosition(L, 2);
  // Positions run from 0 to Count() - 1, unlike Lua's own tables: with three elements 0, 1 and 2
  // are accepted, and 3 raises an error.
  if (position < 0 || position >= array.Count()) lua::Raise(L, Format("bad QuickArray index {0}", position));
  array.Push(position);
  return 1;
}

template <class Array>
int Length(lua_State* L) {
  lua_pushinteger(L, Array(L).Count());
  return 1;
}

// Three elements 1, 2 and 3 read "MBArray#3#1,2,3". The heading holds the full count even when the
// list is cut after ten elements and ends in ", ...".
template <class Array>
int ToString(lua_State* L) {
  const Array array(L);
  const int32_t count = array.Count();
  std::string text = Format(Array::kHeading, count);
  for (int32_t position = 0; position < std::min(count, kMostElementsShown); ++position) {
    if (position > 0) text += ',';
    text += array.Text(position);
  }
  if (count > kMostElementsShown) text += ", ...";
  lua::PushText(L, text);
  return 1;
}

template <class Array>
int Next(lua_State* L) {
  const Array array(L);
  // Iteration starts at -1, so the first step gives 0. The wrapping add turns 2147483647 into a
  // negative number, which fails the range test and ends the loop.
  const int32_t position = WrappingAdd(ToPosition(L, 2), 1);
  if (position < 0 || position >= array.Count()) {
    lua_pushnil(L);
    return 1;
  }
  lua_pushinteger(L, position);
  // The position is the loop's key, so a nil element of a FieldArray doesn't end the loop; only a
  // nil key does.
  array.Push(position);
  return 2;
}

int Pairs(lua_State* L) { return PushIteration(L, -1); }

// Both wrappers share these functions, so a further array kind needs Count, Push, Text and
// kHeading, and a constructor that takes the Lua state.
template <class Array>
constexpr Metamethods kMethods{Index<Array>, Length<Array>, ToString<Array>, Next<Array>, Pairs};

}  // namespace

const Metamethods kArrayMethods = kMethods<NumberArray>;
const Metamethods kArrayMultiMethods = kMethods<FieldArray>;

}  // namespace zambro::columns
