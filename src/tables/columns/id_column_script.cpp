// "Venrik.MB.IdColumn": a table's id column, as a map from id to row.
#include <optional>

#include "platform/lua/errors.h"
#include "tables/columns/column_reads.h"

namespace zambro::columns {
namespace {

MBColumn& CheckIdColumn(lua_State* L) {
  MBColumn& column = CheckColumn(L, 1);
  if (column.IsSparse() || !IsInteger(column.value)) lua::Raise(L, "bad MBColumn format");
  return column;
}

// A binary search that steps over rows without an id, so they hide none of the others.
std::optional<int32_t> FindId(MBColumn& column, int32_t id) {
  const PackedNumbers ids = column.Values();
  int32_t low = 0;
  int32_t high = column.count;
  while (low < high) {
    const int32_t middle = low + (high - low) / 2;
    int32_t probe = middle;
    while (probe < high && ids.Get(probe) == 0) ++probe;
    if (probe == high || ids.Get(probe) > id) {
      high = middle;
    } else if (ids.Get(probe) < id) {
      low = probe + 1;
    } else {
      return probe;
    }
  }
  return std::nullopt;
}

void PushRow(lua_State* L, int32_t position) {
  lua_getfenv(L, 1);
  lua_rawgeti(L, -1, position + 1);
  lua_remove(L, -2);
}

int Index(lua_State* L) {
  MBColumn& column = CheckIdColumn(L);
  const int32_t id = ToPosition(L, 2);
  const std::optional<int32_t> position = id > 0 ? FindId(column, id) : std::nullopt;
  if (!position) return 0;
  PushRow(L, *position);
  return 1;
}

int Length(lua_State* L) {
  lua_pushinteger(L, CheckIdColumn(L).count);
  return 1;
}

int ToString(lua_State* L) {
  lua::PushText(L, "IdColumn");
  return 1;
}

int Next(lua_State* L) {
  MBColumn& column = CheckIdColumn(L);
  const PackedNumbers ids = column.Values();
  const int32_t previousId = ToPosition(L, 2);
  const std::optional<int32_t> previous = previousId == 0 ? -1 : FindId(column, previousId);
  if (!previous) return 0;

  int32_t position = *previous + 1;
  while (position < column.count && (ids.Get(position) == 0 || ids.Get(position) == previousId)) ++position;
  if (position == column.count) return 0;
  // In an unsorted table the search may find this id further back, and the walk would go round for ever.
  if (FindId(column, ids.Get(position)).value_or(position) <= *previous) return 0;

  lua_pushinteger(L, ids.Get(position));
  PushRow(L, position);
  return 2;
}

int Pairs(lua_State* L) { return PushIteration(L, 0); }

}  // namespace

const Metamethods kIdColumnMethods{Index, Length, ToString, Next, Pairs};

}  // namespace zambro::columns
