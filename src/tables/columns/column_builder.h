// Builds the column store of a table: its columns table, its rows table and its row count.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tables/columns/array_cache.h"
#include "tables/columns/lua_to_mb.h"
#include "tables/columns/script_raw_table.h"

namespace zambro {

// Arrays are shared across all the tables that one context builds. LuaToMB::Register must have run.
class LuaToMB::Context {
 public:
  // The columns table, the rows table and the row count.
  static constexpr int kResults = 3;

  explicit Context(lua_State* state);

  // On true each leaves the three values on the stack. On false it has logged why, and leaves nothing.
  bool LoadConfig(lua_State* state, const std::string& uri);
  bool LoadConfig(lua_State* state, std::string_view uri, const RawConfig& cfg, TableFiles files);
  bool LoadData(lua_State* state, std::string_view json, std::string_view bytes);

 private:
  // The same-named fields of an array column, by their entries in the columns table.
  struct FieldGroup {
    std::string_view name;
    std::vector<int32_t> members;
  };

  bool Finish(lua_State* state, bool isRead, std::string_view failure, std::string_view source);
  bool Build();
  bool AddField(const RawField& field, int entry);
  bool JoinGroup(const RawField& field, int entry);
  void AddGroup(const FieldGroup& group, int entry);
  void AddRowHandles();

  // Each pushes the column of field `k`, counted from 0.
  void Column_Number(size_t k, bool isFloat);
  void Column_Objects(size_t k, columns::DataType type);

  void PushObject(RawText cell, columns::DataType type);
  bool IsSparse() const;
  columns::MBColumn& CreateIndexColumn(columns::DataType type);

  RawTable mRawTable;
  columns::ArrayCache arrayInfoInt;
  columns::ArrayCache arrayInfoFloat;
  columns::ArrayCache arrayInfoString;

  // Of the build in progress.
  lua_State* L = nullptr;
  int mColumnsSlot = 0;
  int mRowsSlot = 0;
  std::vector<FieldGroup> mFieldMulti;

  // The cells of the current column that hold something: their rows, and their numbers or texts.
  std::vector<int32_t> mValidRows;
  std::vector<int32_t> mCacheInt;
  std::vector<RawText> mCacheText;
};

}  // namespace zambro
