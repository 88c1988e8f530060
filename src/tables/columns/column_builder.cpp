/*
 * Turns the raw rows of a table into Lua columns that are stored dense or sparse, depending on how
 * many cells are filled. Each Load method reads into mRawTable and hands over to Finish, which
 * runs Build and cleans up after it. Build pushes the columns and rows tables, adds one column per
 * field, then the field groups, and last the row handles. Those steps find the two tables through
 * mColumnsSlot and mRowsSlot, which are absolute stack slots, so nothing below them may be removed
 * during a build. The lists of filled cells are refilled for each column.
 */
#include "tables/columns/column_builder.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "core/logging/log.h"
#include "platform/lua/stack.h"
#include "tables/columns/column_kinds.h"

namespace zambro {
namespace {

using columns::DataType;
using columns::MBColumn;

// A column is sparse when fewer than one in this many of its cells hold something.
constexpr size_t kSparseRatio = 4;
constexpr int kWorkingSlots = 12;
constexpr std::string_view kBadConfig = "failed build table : config={0}";

// Names must match exactly; any other name gives None, which makes AddField fail the build.
DataType TypeNamed(std::string_view name) {
  constexpr std::array<std::pair<std::string_view, DataType>, 6> kTypes{
      {{"int", DataType::Int4},
       {"float", DataType::Single},
       {"string", DataType::String},
       {"int[]", DataType::ArrayInt},
       {"float[]", DataType::ArrayFloat},
       {"string[]", DataType::ArrayString}}};
  const auto found = std::ranges::find(kTypes, name, [](const auto& type) { return type.first; });
  return found != kTypes.end() ? found->second : DataType::None;
}

// The ranges are unsigned because PositionOf reads row numbers back with GetUnsigned: a last row
// of 200 still fits Int1, 300 needs Int2 and 70000 needs Int4.
DataType RowNumberType(int32_t lastRow) {
  if (std::in_range<uint8_t>(lastRow)) return DataType::Int1;
  return std::in_range<uint16_t>(lastRow) ? DataType::Int2 : DataType::Int4;
}

// Visits rows in ascending order, which the binary search in sparse columns depends on. A line
// without this cell is skipped but still counted, so row numbers stay true.
template <class Visit>
void ForEachFilledCell(const RawRows& table, size_t k, Visit visit) {
  int32_t row = 0;
  for (const RawLine* line = table.Head(); line != nullptr; line = line->GetNext(), ++row) {
    if (const RawText* cell = line->GetText(k); cell != nullptr && !cell->IsEmpty()) visit(row, *cell);
  }
}

}  // namespace

LuaToMB::Context::Context(lua_State* state)
    : arrayInfoInt(state, DataType::ArrayInt),
      arrayInfoFloat(state, DataType::ArrayFloat),
      arrayInfoString(state, DataType::ArrayString) {}

bool LuaToMB::Context::LoadConfig(lua_State* state, const std::string& uri) {
  return Finish(state, mRawTable.LoadJson(uri), kBadConfig, uri);
}

bool LuaToMB::Context::LoadConfig(lua_State* state, std::string_view uri, const RawConfig& cfg,
                                  TableFiles files) {
  return Finish(state, mRawTable.LoadConfig(uri, cfg, files), kBadConfig, uri);
}

bool LuaToMB::Context::LoadData(lua_State* state, std::string_view json, std::string_view bytes) {
  return Finish(state, mRawTable.LoadData(json, bytes), "failed build table : json={0}", json);
}

bool LuaToMB::Context::Finish(lua_State* state, bool isRead, std::string_view failure,
                              std::string_view source) {
  // Also when a script error passes through: the next load must find no rows.
  const auto dispose = [](RawTable* table) { table->Dispose(); };
  // Created before the isRead test, so that whatever a failed read left behind is cleared too.
  const std::unique_ptr<RawTable, decltype(dispose)> disposer(&mRawTable);
  if (!isRead) return false;

  L = state;
  const int top = lua_gettop(L);
  if (Build()) return true;
  // Drops the half-built tables, so a failed build leaves the stack as it found it.
  lua_settop(L, top);
  FWDebugUtil::LogError(failure, source);
  return false;
}

bool LuaToMB::Context::Build() {
  luaL_checkstack(L, kWorkingSlots, "building a table");
  // The groups hold their names as views, so those of an earlier build must go before JoinGroup
  // compares any name.
  mFieldMulti.clear();
  lua_createtable(L, static_cast<int>(mRawTable.mFields.size()), 0);
  mColumnsSlot = lua_gettop(L);
  lua_createtable(L, mRawTable.Count(), 0);
  mRowsSlot = lua_gettop(L);

  int entry = 0;
  for (const RawField& field : mRawTable.mFields) {
    if (!AddField(field, ++entry)) return false;
  }
  // Groups wait until the fields are done, since their members must be complete. Their entries
  // follow the fields': with five fields the first group gets entry 6.
  for (const FieldGroup& group : mFieldMulti) AddGroup(group, ++entry);
  AddRowHandles();
  lua_pushinteger(L, mRawTable.Count());
  return true;
}

bool LuaToMB::Context::AddField(const RawField& field, int entry) {
  if (field.ignore) {
    // The placeholder 0 keeps later fields at their own entries, so field k stays at entry k + 1
    // and the table has no hole.
    lua_pushinteger(L, 0);
    lua_rawseti(L, mColumnsSlot, entry);
    return true;
  }

  const DataType type = TypeNamed(field.type);
  if (type == DataType::None) {
    FWDebugUtil::LogError("bad field type : {0}.type={1}", field.name, field.type);
    return false;
  }
  if (columns::IsNumber(type)) {
    Column_Number(entry - 1, type == DataType::Single);
  } else {
    Column_Objects(entry - 1, type);
  }

  if (columns::IsInteger(type) && field.name == "id") {
    // A number column keeps its values inside its own block, which leaves its environment free to
    // hold the rows table.
    lua_pushvalue(L, mRowsSlot);
    lua_setfenv(L, -2);
    columns::Kinds::IdColumn.Attach(L);
  }
  // A field outside a group is reachable by name and by entry. A grouped field gets just its
  // entry, as its name goes to the table that AddGroup makes.
  if (field.index <= 0) {
    lua_pushvalue(L, -1);
    lua::RawSetField(L, mColumnsSlot, field.name);
  }
  lua_rawseti(L, mColumnsSlot, entry);
  return field.index <= 0 || JoinGroup(field, entry);
}

bool LuaToMB::Context::JoinGroup(const RawField& field, int entry) {
  auto group = std::ranges::find(mFieldMulti, field.name, &FieldGroup::name);
  if (group == mFieldMulti.end()) group = mFieldMulti.insert(group, {.name = field.name});
  group->members.push_back(entry);
  // Members must come in order with indexes 1, 2, 3 and so on. If the second field of a group has
  // index 3, the size is 2, the test fails and the whole build is given up.
  if (field.index == std::ssize(group->members)) return true;
  FWDebugUtil::LogError("bad field index : {0}.index={1}", field.name, field.index);
  return false;
}

void LuaToMB::Context::AddGroup(const FieldGroup& group, int entry) {
  using columns::MBArrayMulti;
  const lua::StackGuard guard(L);

  // One environment table serves all the handles of the group. It keeps the header column alive,
  // to which each handle holds a bare pointer, and gives access to the columns table.
  lua_createtable(L, 2, 0);
  const int anchor = lua_gettop(L);
  lua_pushvalue(L, mColumnsSlot);
  lua_rawseti(L, anchor, MBArrayMulti::kColumnsEntry);

  MBColumn& header =
      MBColumn::New(L, DataType::None, DataType::Int4, static_cast<int32_t>(group.members.size()));
  // The header's values are the members' entries in the columns table, which FieldArray looks up
  // by position.
  for (size_t i = 0; i < group.members.size(); ++i) header.Values().Set(i, group.members[i]);
  lua_pushvalue(L, -1);
  lua_rawseti(L, anchor, MBArrayMulti::kHeaderEntry);
  lua_rawseti(L, mColumnsSlot, entry);

  lua_createtable(L, mRawTable.Count(), 0);
  for (int32_t row = 0; row < mRawTable.Count(); ++row) {
    MBArrayMulti::New(L, row, header);
    lua_pushvalue(L, anchor);
    lua_setfenv(L, -2);
    columns::Kinds::ArrayMulti.Attach(L);
    lua_rawseti(L, -2, row + 1);
  }
  // The group's name leads to a table of handles, one per row at row + 1, and not to a column.
  lua::RawSetField(L, mColumnsSlot, group.name);
}

// A handle stores nothing but its row number. The columns table is the metatable of all of them,
// and so is how a handle leads to its fields.
void LuaToMB::Context::AddRowHandles() {
  for (int32_t row = 0; row < mRawTable.Count(); ++row) {
    columns::MBLuaLine::New(L, row);
    lua_pushvalue(L, mColumnsSlot);
    lua_setmetatable(L, -2);
    lua_rawseti(L, mRowsSlot, row + 1);
  }
}

void LuaToMB::Context::Column_Number(size_t k, bool isFloat) {
  mValidRows.clear();
  mCacheInt.clear();
  ForEachFilledCell(mRawTable, k, [&](int32_t row, RawText cell) {
    const int32_t value = columns::ParseNumber(L, isFloat, cell.View());
    // Zeros are treated like empty cells. A dense block starts out zeroed, so they need no write,
    // and leaving them out lets more columns become sparse.
    if (value == 0) return;
    mValidRows.push_back(row);
    mCacheInt.push_back(value);
  });

  const DataType type = columns::TypeFor(mCacheInt, isFloat);
  MBColumn& column =
      IsSparse() ? CreateIndexColumn(type) : MBColumn::New(L, DataType::None, type, mRawTable.Count());
  const columns::PackedNumbers values = column.Values();
  // A sparse column stores its values side by side and a dense one stores them by row. With values
  // in rows 3 and 90 of 100, the sparse positions are 0 and 1.
  for (size_t i = 0; i < mCacheInt.size(); ++i)
    values.Set(column.IsSparse() ? i : mValidRows[i], mCacheInt[i]);
}

// A dense column of objects is a plain Lua table with one entry per row, where gaps get the type's
// empty value. A sparse one is a userdata with just the row numbers, and its environment is the
// table of objects in the same order.
void LuaToMB::Context::Column_Objects(size_t k, DataType type) {
  mValidRows.clear();
  mCacheText.clear();
  ForEachFilledCell(mRawTable, k, [this](int32_t row, RawText cell) {
    mValidRows.push_back(row);
    mCacheText.push_back(cell);
  });

  const bool isSparse = IsSparse();
  if (isSparse) CreateIndexColumn(type);
  const int count = isSparse ? static_cast<int>(mValidRows.size()) : mRawTable.Count();
  lua_createtable(L, count, 0);
  size_t next = 0;
  for (int i = 0; i < count; ++i) {
    // Because mValidRows is ascending, one cursor is enough: next moves on when the loop reaches
    // the row it points at.
    if (isSparse || (next < mValidRows.size() && mValidRows[next] == i)) {
      PushObject(mCacheText[next++], type);
    } else {
      columns::PushEmptyValue(L, type);
    }
    lua_rawseti(L, -2, i + 1);
  }
  // Takes the object table off the stack, leaving the index column as the one result, just as the
  // dense case leaves its table.
  if (isSparse) lua_setfenv(L, -2);
}

void LuaToMB::Context::PushObject(RawText cell, DataType type) {
  switch (type) {
    case DataType::ArrayInt: return arrayInfoInt.MakeArray(L, cell);
    case DataType::ArrayFloat: return arrayInfoFloat.MakeArray(L, cell);
    case DataType::ArrayString: return arrayInfoString.MakeArray(L, cell);
    default: return PushString(L, cell);
  }
}

bool LuaToMB::Context::IsSparse() const {
  // With 100 rows, 24 filled cells make a sparse column and 25 a dense one. A table without rows
  // gives dense columns, since 0 is not less than 0.
  return std::cmp_less(mValidRows.size() * kSparseRatio, mRawTable.Count());
}

MBColumn& LuaToMB::Context::CreateIndexColumn(DataType type) {
  // The last valid row is the largest, so it alone decides the width of the row numbers.
  const DataType index = RowNumberType(mValidRows.empty() ? 0 : mValidRows.back());
  MBColumn& column = MBColumn::New(L, index, type, static_cast<int32_t>(mValidRows.size()));
  const columns::PackedNumbers rows = column.Rows();
  for (size_t i = 0; i < mValidRows.size(); ++i) rows.Set(i, mValidRows[i]);
  return column;
}

}  // namespace zambro
