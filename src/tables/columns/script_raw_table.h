// The scripts' table reader. Unlike the host's it honours "ignoreTitle", takes the bytes as they are, and
// stops at a zero byte. It parses a copy, since another table or a script may share the original.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/columns/lua_to_mb.h"
#include "tables/reader/descriptor.h"
#include "tables/reader/raw_rows.h"
#include "tables/reader/raw_table.h"

namespace zambro {

// Each load logs why it fails.
class LuaToMB::RawTable : public RawRows {
 public:
  bool LoadJson(const std::string& uri);
  bool LoadConfig(std::string_view uri, const RawConfig& cfg, TableFiles files);
  bool LoadData(std::string_view json, std::string_view bytes);

  std::vector<RawField> mFields;

 private:
  void ReadFile(const RawConfig& cfg, std::string_view bytes);
};

}  // namespace zambro
