/*
 * Tests the column store through Lua scripts. The script function build turns a short field list
 * into a JSON descriptor, hands it with the joined lines to MB.LoadData and leaves the results in
 * globals. Tests read the cells in script, and look at a column's stored widths from C++ with
 * HeaderOfV. A second build replaces the globals, but a script may still hold values of the first.
 */
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "support/script_test.h"
#include "tables/columns/column_format.h"
#include "tables/columns/lua_to_mb.h"

namespace zambro {
namespace {

using columns::DataType;
using testing::ElementsAre;
using testing::StartsWith;

class ColumnStoreTest : public test::ScriptTest {
 protected:
  // `build("id:int tags:string:1", lines)` sets the globals `columns`, `rows` and `count`.
  ColumnStoreTest() {
    // The table columns is the metatable of the rows, so row.id works only once its __index is
    // set; a refused descriptor leaves it nil. In build_second cells count from 0 but rows from 1:
    // cells[3] is rows[4].v. The assert in walk makes an endless walk fail instead of hang.
    Run(R"lua(
      MB = Venrik.MB
      function build(fields, lines, titles)
        local list = {}
        for name, kind, index in fields:gmatch("(%w+):([^: ]+):?(%d*)") do
          list[#list + 1] = ('{"name": "%s", "type": "%s", "index": %d, "ignore": %s}'):format(
            name, kind, tonumber(index) or 0, tostring(kind == "ignored"))
        end
        local json = ('{"ignoreTitle": %d, "fields": [%s]}'):format(titles or 0, table.concat(list, ","))
        columns, rows, count = MB.LoadData(json, table.concat(lines, "\n"))
        if columns then columns.__index = MB.Index end
      end
      -- A second column, filled in the given rows from 0.
      function build_second(kind, total, cells)
        local lines = {}
        for row = 0, total - 1 do lines[row + 1] = (row + 1) .. "\t" .. (cells[row] or "") end
        build("id:int v:" .. kind, lines)
      end
      function walk(object)
        local keys = {}
        for key, value in getmetatable(object).__pairs(object) do
          keys[#keys + 1] = key .. "=" .. tostring(type(value) == "userdata" and value.v or value)
          assert(#keys < 50, "the walk does not end")
        end
        return table.concat(keys, " ")
      end)lua");
  }

  // Copies the header while the script's value is still on the stack, so the result stays good
  // after the next build. A missing column gives a default header.
  static columns::MBColumn HeaderOfV() {
    lua_State* L = CurrentState();
    const lua::StackGuard guard(L);
    lua_getglobal(L, "columns");
    lua_getfield(L, -1, "v");
    const columns::MBColumn* column = columns::MBColumn::From(L, -1);
    return column != nullptr ? *column : columns::MBColumn{};
  }
};

TEST_F(ColumnStoreTest, RowsReadEveryType) {
  // Both titles are skipped, the line of bare tabs makes no row, and the NUL ends the text before
  // 40, so count is 3.
  Run(R"(build("id:int skip:ignored f:float s:string ints:int[] floats:float[] texts:string[]",
           {"title", "", "10\tx\t0x10\ta\\nb\t1#-300#\t0.5##2\tp#q\\nr#", "\t\t", "20", "30\0\n40"}, 2))");
  // The ignored field keeps its place, as 0 in columns[2]. Number arrays count from 0 and truncate
  // the index, so 1.9 reads element 1; the key "name" reads element 0. A '#' at the end adds no
  // element, while the gap in 0.5##2 is a 0. String arrays are plain tables from 1.
  Run(R"(
    local full, empty = rows[1], rows[2]
    assert(count == 3 and columns[2] == 0 and full.skip == nil and full.unknown == nil)
    assert(full.id == 10 and full.f == 16 and full.s == "a\nb")
    assert(#full.ints == 2 and full.ints[0] == 1 and full.ints[1.9] == -300 and full.ints.name == 1)
    assert(walk(full.floats) == "0=0.5 1=0 2=2")
    assert(table.concat(full.texts, "|") == "p|q\nr")
    assert(empty.f == 0 and empty.s == "" and #empty.ints == 0 and walk(empty.floats) == "" and #empty.texts == 0)
    assert(empty.ints == rows[3].ints)
    assert(MB.GetCell(1, columns.id) == 20 and MB.GetCell(0, columns.s) == "a\nb")
    assert(MB.GetCell(3, columns.id) == 0 and MB.GetCell(-1, columns.id) == 0))");
}

TEST_F(ColumnStoreTest, IntegersTakeTheNarrowestWidth) {
  const std::vector<std::pair<int, DataType>> cases = {
      {127, DataType::Int1},   {-128, DataType::Int1},   {128, DataType::Int2},   {-129, DataType::Int2},
      {32767, DataType::Int2}, {-32768, DataType::Int2}, {32768, DataType::Int4}, {-32769, DataType::Int4}};
  for (const auto& [value, type] : cases) {
    // The second cell is always 1, so the wider value decides for the whole column.
    Run(Format("build_second('int', 2, {{[0] = {0}, 1}})", value));
    EXPECT_EQ(HeaderOfV().value, type) << value;
    EXPECT_EQ(Eval<int>("rows[1].v"), value);
  }
}

TEST_F(ColumnStoreTest, MostlyEmptyColumnsAreSparse) {
  // Three filled cells of ten keep the column dense, where two of ten below make it sparse.
  Run("build_second('int', 10, {[3] = 5, [7] = -6, [8] = 1})");
  EXPECT_FALSE(HeaderOfV().IsSparse());

  // Row numbers are stored unsigned, unlike values: 255 still fits one byte here, where the value
  // 128 took two.
  for (const auto& [last, index] : {std::pair{9, DataType::Int1},
                                    {255, DataType::Int1},
                                    {256, DataType::Int2},
                                    {65536, DataType::Int4}}) {
    // The written 0 equals an empty cell and is not stored, hence a count of 2. The rows read lie
    // before, on and between the stored cells.
    Run(Format("last = {0}; build_second('int', last + 1, {{[3] = 5, [4] = 0, [last] = -600}})", last));
    EXPECT_EQ(HeaderOfV().index, index) << last;
    EXPECT_EQ(HeaderOfV().count, 2);
    EXPECT_EQ(Eval("table.concat({rows[1].v, rows[4].v, rows[6].v, rows[last + 1].v}, ' ')"), "0 5 0 -600");
  }

  // Cell 7 is rows[8] and holds 2.5, cut to 2 for int[]. rows[6] has no entry and reads as the
  // type's empty value.
  Run(R"(
    local cases = {
      float = {"2.5", "0"}, string = {"2.5", ""}, ["int[]"] = {"MBArray#1#2", "MBArray#0#"},
      ["float[]"] = {"MBArray#1#2.5", "MBArray#0#"},
    }
    for kind, texts in pairs(cases) do
      build_second(kind, 10, {[1] = "9", [7] = "2.5"})
      assert(type(columns.v) == "userdata", kind)
      assert(tostring(rows[8].v) == texts[1] and tostring(rows[6].v) == texts[2], kind)
    end)");
}

TEST_F(ColumnStoreTest, EqualArrayCellsShareOneArray) {
  // Sharing goes by element type as well as by text: a and b get one userdata for 3#4, the float
  // column c another.
  Run(R"(
    local long = {}
    for i = 1, 250 do long[i] = i end
    build("a:int[] b:int[] c:float[]", {"3#4\t3#4\t3#4", table.concat(long, "#")})
    assert(rawequal(rows[1].a, rows[1].b) and not rawequal(rows[1].a, rows[1].c))
    assert(rows[2].a[249] == 250))");
  EXPECT_EQ(Eval("tostring(rows[2].a)"), "MBArray#250#1,2,3,4,5,6,7,8,9,10, ...");
}

TEST_F(ColumnStoreTest, SameNamedFieldsFormAnArrayThatOutlivesItsHeaderEntry) {
  // The descriptor numbers the members of g from 1, but scripts index the group from 0. Field 4 is
  // the float member: with columns[4] gone it reads nil, not the 0 of an empty cell. The group
  // must itself keep its data alive, as the globals are dropped before the collection.
  Run(R"(
    build("g:int:1 id:int g:string:2 g:float:3", {"1\t1\tx\t0.5", "2\t2\ty"})
    group = rows[2].g
    assert(#group == 3 and group[1] == "y" and walk(rows[1].g) == "0=1 1=x 2=0.5")
    columns[5], columns[4] = nil, nil
    columns, rows = nil, nil
    collectgarbage())");
  EXPECT_EQ(Eval("tostring(group)"), "MBArrayMulti:3:2,y,nil");
}

TEST_F(ColumnStoreTest, ScriptsAddMethodsAndComputedFields) {
  // A name leads to a number, and the number to a function. 11000 yields the function itself, so
  // plus(1) is a method call giving 5 + 1. 11001 and 11002 are called with the row, so double
  // gives 5 * 2. 10000, and 11003 with no function, read as nil.
  Run(R"(
    build("id:int", {"4", "5"})
    columns.plus, columns[11000] = 11000, function(row, n) return row.id + n end
    columns.double, columns[11001] = 11001, function(row) return row.id * 2 end
    columns.low, columns[10000] = 10000, print
    columns.broken, columns[11002] = 11002, function() error("broken field", 0) end
    columns.unset = 11003
    assert(rows[2]:plus(1) == 6 and rows[2].double == 10 and rows[2].low == nil and rows[2].unset == nil)
    assert(coroutine.wrap(function() return rows[1].double end)() == 8)
    assert(MB.GetCell(0, 11001) == nil and MB.GetCell(11001) == nil and MB.GetCell() == nil))");
  // Level 0 adds no position, so the message must come through unchanged.
  EXPECT_EQ(ErrorOf("return rows[1].broken"), "broken field");
}

TEST_F(ColumnStoreTest, TheIdColumnFindsAndWalksRows) {
  Run(R"(
    build("id:int v:string", {"10\ta", "20\tb", "30\tc"})
    local ids = columns.id
    assert(ids[20] == rows[2] and ids[25] == nil and ids[0] == nil and #ids == 3 and tostring(ids) == "IdColumn"))");

  // The second number of a pair is the line on which the id stood. Rows with id 0 are passed over,
  // a run of equal ids gives its first row, and a 10 that comes back after 20 is not given again.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", ""},
      {"10 20 30", "10=1 20=2 30=3"},
      {"0 10 0 0 20 0", "10=2 20=5"},
      {"10 20 20 20 30", "10=1 20=2 30=5"},
      {"10 20 10", "10=1 20=2"},
  };
  for (const auto& [ids, expected] : cases) {
    SetGlobal("list", ids);
    Run(R"(local lines = {}
           for id in list:gmatch("%d+") do lines[#lines + 1] = id .. "\t" .. #lines + 1 end
           build("id:int v:int", lines))");
    EXPECT_EQ(Eval("walk(columns.id)"), expected) << ids;
  }
}

TEST_F(ColumnStoreTest, CopyLineRepointsARowAcrossTables) {
  // The cursor starts as a row of the first table and ends as row 2 of the second, so it has a
  // name and no id. A nil target and a plain string as source are ignored without an error.
  Run(R"(
    build("id:int", {"1"})
    local cursor = rows[1]
    build("name:string", {"a", "b"})
    MB.CopyLine(cursor, rows[2])
    MB.CopyLine(cursor, "no row")
    MB.CopyLine(nil, rows[1])
    assert(cursor.name == "b" and cursor.id == nil))");
}

TEST_F(ColumnStoreTest, MisuseIsAScriptError) {
  Run(R"(
    build("id:int", {"0", "0", "0", "0", "5"})
    sparse = columns.id
    build("id:int list:int[] g:int:1 none:int", {"1\t7#8\t9"})
    row, list, group, proxy = rows[1], rows[1].list, rows[1].g, newproxy())");
  // The order matters, as the cases share their globals: the last three change proxy, group and
  // row for whatever would follow. newproxy makes a userdata of size 0, which is refused even with
  // the right metatable. The index 1e99 is clamped to the largest int, and the sparse id column
  // refuses a lookup even of an id it holds.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"return list[2]", "bad QuickArray index 2"},
      {"return list[-1]", "bad QuickArray index -1"},
      {"return group[1e99]", "bad QuickArray index 2147483647"},
      {"return sparse[5]", "bad MBColumn format"},
      {"MB.GetCell(0, row)", "bad MBColumn size"},
      {"MB.GetCell(0, list)", "bad MBColumn size"},
      {"MB.GetCell(0, io.stdout)", "bad MBColumn size"},
      {"columns.odd = group; return row.odd", "bad MBColumn size"},
      {"MB.IdColumn.__index(proxy, 1)", "bad MBColumn size"},
      {"MB.IdColumn.__len({})", "bad MBColumn pointer"},
      {"MB.Index({}, 'id')", "bad MBLuaLine self pointer"},
      {"MB.Index(list, 'id')", "bad MBLuaLine size"},
      {"MB.CopyLine(io.stdout, row)", "bad MBLuaLine size"},
      {"MB.CopyLine(columns.none, row)", "bad MBLuaLine size"},
      {"MB.CopyLine(row, list)", "bad MBLuaLine size"},
      {"MB.Array.__len(1)", "bad MBArray self pointer"},
      {"MB.Array.__len(proxy)", "bad MBArray metatable"},
      {"MB.Array.__len(group)", "bad MBArray metatable pointer"},
      {"MB.ArrayMulti.__len(list)", "bad MBArrayMulti metatable pointer"},
      {"debug.setmetatable(proxy, MB.Array); return proxy[0]", "bad MBArray self pointer"},
      {"debug.setfenv(group, {}); return group[0]", "bad MBArrayMulti self pointer"},
      {"debug.setmetatable(row, nil); MB.Index(row, 'id')", "bad MBLuaLine metatable"},
  };
  for (const auto& [code, error] : cases) EXPECT_EQ(ErrorOf(code), error) << code;
}

// What this finds, it finds under the address sanitizer.
TEST_F(ColumnStoreTest, AnyFunctionSurvivesAnyArguments) {
  // values[0] is nil, so loops from 0 also try nil. pcall swallows the errors; the last line
  // checks that the data and the file handle are intact.
  Run(R"(
    build("id:int list:int[] g:int:1 s:string", {"1\t7#8\t9\tx", "2", "3", "4", "5"})
    local values = {0, -1, 2 ^ 31, 0 / 0, 11001, "id", {}, true, io.stdout, newproxy(), columns, columns.id,
                    columns.s, columns[5], rows[1], rows[1].list, rows[1].g}
    local functions = {MB.Index, MB.GetCell, MB.CopyLine}
    for _, kind in pairs({MB.IdColumn, MB.Array, MB.ArrayMulti}) do
      for _, fn in pairs(kind) do functions[#functions + 1] = fn end
      functions[#functions + 1] = kind.__pairs()
    end
    for _, fn in pairs(functions) do
      for a = 0, #values do
        for b = 0, #values do pcall(fn, values[a], values[b]) end
      end
    end
    assert(rows[1].list[1] == 8 and columns.id[5].id == 5 and io.type(io.stdout) == "file"))");
}

TEST_F(ColumnStoreTest, ABadDescriptorIsLoggedAndGivesNothing) {
  // A bad field logs two errors, its own and the failed table's. A descriptor without fields logs
  // one, and LoadData then returns no value at all, not even nil.
  Run("build('a:bool', {'1'}); assert(columns == nil)");
  Run("build('a:int:1 a:int:3', {'1'}); assert(columns == nil)");
  Run("assert(select('#', MB.LoadData('{}', '1')) == 0)");
  EXPECT_THAT(mLog.TakeErrors(),
              ElementsAre("bad field type : a.type=bool", StartsWith("failed build table : json={"),
                          "bad field index : a.index=3", StartsWith("failed build table : json={"),
                          StartsWith("LuaToMB.RawTable failed LoadConfig : {}\n")));
}

TEST_F(ColumnStoreTest, TakesAThirdOfTheMemoryOfPlainTables) {
  // Collecting twice matters, as a userdata with a finalizer is freed only in the cycle after the
  // one that finalizes it. The local kept holds the copy until it is counted.
  Run(R"(
    local function kilobytes(make)
      collectgarbage(); collectgarbage()
      local before = collectgarbage("count")
      local kept = make()
      collectgarbage(); collectgarbage()
      return collectgarbage("count") - before, kept
    end
    local lines = {}
    for i = 1, 5000 do lines[i] = ("%d\t%d\t0.5\tname%d\t1#2\t"):format(i, i % 100, i % 50) end
    store = kilobytes(function() build("id:int n:int f:float s:string list:int[] rare:int", lines) end)
    plain = kilobytes(function()
      local copy = {}
      for i, row in ipairs(rows) do
        copy[i] = {id = row.id, n = row.n, f = row.f, s = row.s, list = row.list, rare = row.rare}
      end
      return copy
    end))");
  EXPECT_LE(Eval<double>("store * 3"), Eval<double>("plain"));
}

TEST(ScriptCellsTest, NumbersKnowNoCodes) {
  // Four letters give 0 here, while MBContext::ParseInt reads them as a code. ParseInt stops at
  // the space; ParseULong steps over it.
  EXPECT_EQ(LuaToMB::ParseInt("-12x"), -12);
  EXPECT_EQ(LuaToMB::ParseInt("abcd"), 0);
  EXPECT_EQ(LuaToMB::ParseInt("7 8"), 7);
  EXPECT_EQ(LuaToMB::ParseULong("7 8"), 78u);
}

}  // namespace
}  // namespace zambro
