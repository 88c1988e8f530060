/*
 * Loads a table from tab-separated text whose first line names the columns, in place of a declared
 * field list.
 */
#include "support/table_rows.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/text/strings.h"
#include "tables/rows/row_builder.h"
#include "tables/table_reload.h"

namespace zambro::test {

void ReadTitledTable(RawTable& table, std::string_view text) {
  std::vector<RawField> fields;
  // "id\tname\n1\tfoo" gives the fields "id" and "name". Without a line break, `find` returns npos
  // and the whole text counts as titles.
  for (const std::string_view name : text::Split(text.substr(0, text.find('\n')), "\t")) {
    fields.push_back({.name = std::string(name)});
  }
  table.Fields = FieldSet(fields);
  table.LoadBytes(text);
}

void LoadTable(std::string_view name, std::string_view text) {
  RawTable table;
  ReadTitledTable(table, text);
  // The flag is off for this load only, and its former value returns afterwards for whatever runs
  // next.
  const bool wasMerging = std::exchange(MBLoader::mIsForceDoReload, false);
  MBContext::LoadEnter();
  EXPECT_TRUE(MBContext().Load(name, table)) << "no table is registered as " << name;
  MBContext::LoadLeave();
  MBLoader::mIsForceDoReload = wasMerging;
}

}  // namespace zambro::test
