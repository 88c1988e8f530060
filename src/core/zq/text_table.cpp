#include "core/zq/text_table.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/device/files.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"

namespace zambro {
namespace {

std::optional<std::string_view> ReadThrough(std::string_view data, size_t start, std::string_view ends) {
  if (start >= data.size()) return std::nullopt;
  return data.substr(start, std::min(data.find_first_of(ends, start), data.size() - 1) - start + 1);
}

std::string CellText(std::string_view piece) { return std::string(text::Trim(text::DecodeUtf8(piece))); }

}  // namespace

std::optional<std::string_view> zq_table::readLine(std::string_view data, size_t start) {
  return ReadThrough(data, start, "\n");
}

std::optional<std::string_view> zq_table::readPart(std::string_view data, size_t start) {
  return ReadThrough(data, start, "\t\n");
}

std::optional<std::vector<zq_table::Column>> zq_table::readFromBytes(std::string_view data, bool readTitle,
                                                                     bool completeTable) {
  std::vector<Column> columns;
  size_t position = 0;
  for (bool goesOn = true; goesOn;) {
    const std::optional<std::string_view> title = readPart(data, position);
    if (!title) return std::nullopt;
    position += title->size();
    columns.push_back(readTitle ? Column{CellText(*title)} : Column{});
    goesOn = title->ends_with('\t');
  }

  size_t row = readTitle ? 1 : 0;
  size_t column = 0;
  while (const std::optional<std::string_view> piece = readPart(data, position)) {
    position += piece->size();
    if (std::string cell = CellText(*piece); !cell.empty() && column < columns.size()) {
      columns[column].resize(row);
      columns[column].emplace_back(std::move(cell));
    }
    column = piece->ends_with('\t') ? column + 1 : 0;
    if (column == 0) ++row;
  }

  if (completeTable) {
    const size_t longest = std::ranges::max(columns, {}, &Column::size).size();
    for (Column& cells : columns) cells.resize(longest);
  }
  return columns;
}

std::optional<std::string> zq_table::readFile(const std::string& path) {
  const files::File file(path, files::File::Mode::Read);
  std::string bytes(file.Size(), '\0');
  if (file.ReadAt(0, bytes) == bytes.size()) return bytes;
  engine_log::Error("data read error");
  return std::nullopt;
}

}  // namespace zambro
