// Fills a host table for a test, with no package store.
#pragma once

#include <string_view>

#include "tables/reader/raw_table.h"

namespace zambro::test {

// Both take the text of a table file, whose title line names the columns: "id\tprob\n1\t5\n".
void ReadTitledTable(RawTable& table, std::string_view text);
// Replaces the rows of the registered table `name`. With no text it empties the table.
void LoadTable(std::string_view name, std::string_view text = {});

}  // namespace zambro::test
