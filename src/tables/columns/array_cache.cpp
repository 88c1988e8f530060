/*
 * Turns the text of an array cell into a Lua value and remembers it under that text. MakeArray
 * looks in the Lua table mCache first; on a miss Split cuts the cell into pieces, and PushNumbers
 * packs them into one userdata or PushTexts puts them in a Lua table. The pieces are views into
 * the cell's text, so that text must outlive the call. mPieces and mNumbers are scratch space that
 * each miss refills.
 */
#include "tables/columns/array_cache.h"

#include <algorithm>
#include <bit>

#include "platform/lua/stack.h"
#include "tables/columns/column_kinds.h"
#include "tables/columns/lua_to_mb.h"
#include "tables/reader/cell_numbers.h"

namespace zambro::columns {

int32_t ParseNumber(lua_State* L, bool isFloat, std::string_view cell) {
  // A float travels as its bit pattern, so one int32_t vector serves both kinds: 1.0 becomes
  // 1065353216.
  return isFloat ? std::bit_cast<int32_t>(LuaToMB::ParseFloat(L, cell)) : LuaToMB::ParseInt(cell);
}

ArrayCache::ArrayCache(lua_State* L, DataType type) : mType(type) {
  lua_newtable(L);
  mCache = LuaTable(L, -1);
  lua_pop(L, 1);
}

void ArrayCache::MakeArray(lua_State* L, RawText cell) {
  mCache.Push(L);
  const int cache = lua_gettop(L);
  lua::PushText(L, cell.View());
  lua_pushvalue(L, -1);
  lua_rawget(L, cache);
  if (lua_isnil(L, -1)) {
    lua_pop(L, 1);
    Split(cell);
    if (mType == DataType::ArrayString) {
      PushTexts(L);
    } else {
      PushNumbers(L);
    }
    lua_pushvalue(L, cache + 1);
    lua_pushvalue(L, -2);
    lua_rawset(L, cache);
  }
  // The array moves into the slot where the cache table was and everything above is dropped, so a
  // hit and a miss both leave exactly one new value.
  lua_replace(L, cache);
  lua_settop(L, cache);
}

void ArrayCache::Split(RawText cell) {
  mPieces.clear();
  for (size_t start = 0; start < cell.mSize;) {
    // With no separator left, find returns npos and min turns that into the end of the cell.
    // "1##2" gives "1", "" and "2", while "1#" gives just "1".
    const size_t end = std::min(cell.View().find(cells::kArraySeparator, start), cell.mSize);
    mPieces.push_back({cell.mData + start, end - start});
    start = end + 1;
  }
}

void ArrayCache::PushNumbers(lua_State* L) {
  const bool isFloat = mType == DataType::ArrayFloat;
  mNumbers.clear();
  for (const RawText& piece : mPieces) mNumbers.push_back(ParseNumber(L, isFloat, piece.View()));

  // The width is chosen once all the numbers are known, because one large element widens the whole
  // array: 1 and 300 are both stored as Int2.
  const DataType type = TypeFor(mNumbers, isFloat);
  const PackedNumbers elements = PushArray(L, type, static_cast<int32_t>(mNumbers.size())).Elements();
  for (size_t i = 0; i < mNumbers.size(); ++i) elements.Set(i, mNumbers[i]);
}

void ArrayCache::PushTexts(lua_State* L) const {
  lua_createtable(L, static_cast<int>(mPieces.size()), 0);
  int entry = 0;
  for (const RawText& piece : mPieces) {
    LuaToMB::PushString(L, piece);
    lua_rawseti(L, -2, ++entry);
  }
}

}  // namespace zambro::columns
