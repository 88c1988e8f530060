// A plain reader of tab-separated text. The game's data tables have a reader of their own.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zambro {

class zq_table {
 public:
  // An empty cell is none.
  using Column = std::vector<std::optional<std::string>>;

  // Up to and with the next line feed, or the next tab or line feed. Nothing at the end of the data.
  static std::optional<std::string_view> readLine(std::string_view data, size_t start);
  static std::optional<std::string_view> readPart(std::string_view data, size_t start);

  // The first row decides how many columns there are; cells beyond them are dropped. With `completeTable` all
  // columns are equally long. Nothing when the data ends in the middle of that row.
  static std::optional<std::vector<Column>> readFromBytes(std::string_view data, bool readTitle,
                                                          bool completeTable);

  // Nothing when fewer bytes arrive than the file has.
  static std::optional<std::string> readFile(const std::string& path);
};

}  // namespace zambro
