// Makes the arrays of array cells. Cells with the same text and type share one array.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/lua/references.h"
#include "tables/columns/column_format.h"
#include "tables/reader/cell_parser.h"

namespace zambro::columns {

class ArrayCache {
 public:
  // `type` is one of the three array codes.
  ArrayCache(lua_State* L, DataType type);

  // Pushes the array of a cell that is not empty. Unlike the host, it adds no element after a closing "#".
  void MakeArray(lua_State* L, RawText cell);

 private:
  void Split(RawText cell);
  void PushNumbers(lua_State* L);
  void PushTexts(lua_State* L) const;

  DataType mType;
  LuaTable mCache;  // From a cell's text to its array.
  std::vector<RawText> mPieces;
  std::vector<int32_t> mNumbers;
};

// A cell of an "int" or a "float" column, in the form that PackedNumbers stores.
int32_t ParseNumber(lua_State* L, bool isFloat, std::string_view cell);

}  // namespace zambro::columns
