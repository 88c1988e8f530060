/*
 * Loads a descriptor and its text files into rows. In RawTable the path runs from LoadJson through
 * LoadFiles and LoadText to LoadBytes, which passes the decoded text to ReadRows; LoadConfig joins
 * at LoadBytes. Table loads through a temporary RawTable and copies the cells out, because the raw
 * cells die with it.
 */
#include "tables/reader/raw_table.h"

#include <exception>
#include <utility>

#include "core/files/raw_asset.h"
#include "core/files/raw_data.h"
#include "core/files/utf8.h"
#include "core/logging/log.h"
#include "resources/store/pkg_bundle_mgr.h"

namespace zambro {
namespace {

constexpr int kTitleLines = 1;

Line CopyCells(const RawLine& row, size_t fieldCount) {
  Line line;
  // All slots start null and only the row's own cells are filled: two cells under three fields
  // leave the third null.
  line.Cells.resize(fieldCount);
  for (size_t i = 0; i < row.mCount; ++i) line.Cells[i] = row.GetText(i)->View();
  return line;
}

}  // namespace

bool RawTable::LoadJson(const std::string& uri, const std::string& fileDir) {
  try {
    // An absent descriptor becomes the empty text, for which RawConfig::Parse throws, so that
    // failure is logged below.
    return LoadFiles(PkgBundleMgr::ABLoadText(uri, kDescriptorExtension).value_or(""), fileDir);
  } catch (const std::exception& error) {
    FWDebugUtil::LogError("failed load table : {0}\n{1}", uri, error);
    return false;
  }
}

bool RawTable::LoadFiles(std::string_view descriptor, const std::string& fileDir) {
  const RawConfig config = RawConfig::Parse(descriptor, RawConfig::Members::NamesAndFiles);
  // Must precede the files, since LoadBytes takes the number of cells to keep in a row from
  // Fields.
  Fields = FieldSet(config.Fields());
  for (const std::string& file : config.Files()) {
    // Rows of the files before the failing one stay in the table.
    if (!LoadText(fileDir + file, kTableTextExtension)) return false;
  }
  return true;
}

bool RawTable::LoadConfig(std::string_view fileUri, const RawConfig& cfg, TableFiles files) {
  try {
    Fields = FieldSet(cfg.Fields());
    for (const auto& file : files) LoadBytes(file->ByteView());
    return true;
  } catch (const std::exception& error) {
    FWDebugUtil::LogError("failed load table : {0}, {1}", fileUri, error);
    return false;
  }
}

bool RawTable::LoadText(const std::string& uri, const std::string& e) {
  const RawData data = PkgBundleMgr::ABLoadRaw(uri, e);
  if (!data.valid()) return false;
  LoadBytes(data.View());
  return true;
}

void RawTable::LoadBytes(std::string_view utf8) {
  // ReadRows copies the text into its own heap, so the converted string may be a temporary.
  ReadRows(UTF8::Utf8ToString(utf8), Fields.Count(), kTitleLines);
}

bool Table::LoadJson(const std::string& uri, const std::string& fileDir) {
  try {
    const std::string descriptor = PkgBundleMgr::ABLoadText(uri, kDescriptorExtension).value_or("");
    RawTable raw;
    // Tested here so that a missing descriptor returns quietly instead of throwing in LoadFiles.
    if (descriptor.empty() || !raw.LoadFiles(descriptor, fileDir)) return false;

    // Moved before the loop, which takes the cell count from this object's Fields.
    Fields = std::move(raw.Fields);
    for (const RawLine* row = raw.Head(); row != nullptr; row = row->GetNext()) {
      Lines.push_back(CopyCells(*row, Fields.Count()));
    }
    return true;
  } catch (const std::exception& error) {
    FWDebugUtil::LogError("MB: json to object error {0}", error);
    return false;
  }
}

}  // namespace zambro
