// The host's table readers. They drop exactly one title line of each file, whatever the descriptor says, and
// take no rows from a file that is not UTF-8.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tables/reader/descriptor.h"
#include "tables/reader/field_set.h"
#include "tables/reader/raw_rows.h"

namespace zambro {

class RawAsset;

// A table's text files, as the package store delivers them.
using TableFiles = std::span<const std::shared_ptr<RawAsset>>;

class RawTable : public RawRows {
 public:
  // Reads the descriptor `uri`, then its files from below `fileDir`. A missing file fails without a message.
  bool LoadJson(const std::string& uri, const std::string& fileDir);
  // From a descriptor and files that are already in hand.
  bool LoadConfig(std::string_view fileUri, const RawConfig& cfg, TableFiles files);

  // These add the rows of one more file.
  bool LoadText(const std::string& uri, const std::string& e);
  void LoadBytes(std::string_view utf8);

  FieldSet Fields;

 private:
  friend class Table;

  // Throws for a bad descriptor.
  bool LoadFiles(std::string_view descriptor, const std::string& fileDir);
};

// Slots of cells that the row does not have are null.
struct Line {
  const std::optional<std::string>& Item(size_t idx) const { return Cells.at(idx); }

  std::vector<std::optional<std::string>> Cells;
};

// For small tables: the cells are ordinary texts.
class Table {
 public:
  // A missing descriptor or file fails without a message.
  bool LoadJson(const std::string& uri, const std::string& fileDir);

  FieldSet Fields;
  std::vector<Line> Lines;
};

}  // namespace zambro
