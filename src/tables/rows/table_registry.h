// Binds the name of each host table to its row class and to the columns that the class reads.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "tables/rows/row_view.h"

namespace zambro {

class MBContext;

struct MBInfo {
  using LoadLineCallback = std::function<std::unique_ptr<MBLine>(const MBContext&)>;

  MBTable* mTable = nullptr;
  std::vector<std::string_view> mapping;  // The column that each of the builder's positions reads.
  LoadLineCallback fnLoad;
};

class MBInfoMgr {
 public:
  // Null for a table that the host does not read.
  static const MBInfo* Find(std::string_view name);
};

}  // namespace zambro
