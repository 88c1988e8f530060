/*
 * Connects a raw table to its registered row type. Init reads the table and keeps it, and Load
 * maps the columns, then walks the rows and calls fnLoad for each, which reads its cells back
 * through this context. Column mapping has to come first, since the getters find their columns
 * through it.
 */
#include "tables/rows/row_builder.h"

#include <exception>
#include <utility>

#include "core/logging/log.h"
#include "tables/table_reload.h"

namespace zambro {

bool MBContext::Init(const std::string& uri) {
  // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole uri is the name.
  const std::string name = uri.substr(uri.rfind('/') + 1);
  // Dropped first, so that a failed Init leaves Load nothing to build.
  mRawTable.reset();
  info = MBInfoMgr::Find(name);
  if (info == nullptr) {
    FWDebugUtil::LogError("MB : bad class name, {0}", name);
    return false;
  }
  auto table = std::make_unique<RawTable>();
  if (!table->LoadJson(kDescriptorDir + uri, kTableTextDir)) {
    FWDebugUtil::LogError("MB : failed load table, {0}", uri);
    return false;
  }
  mRawTable = std::move(table);
  return true;
}

void MBContext::Load() {
  // Taking the table out frees it when this statement ends and makes a second Load without Init do
  // nothing.
  if (const std::unique_ptr<RawTable> table = std::move(mRawTable)) Load(*info, *table);
}

bool MBContext::Load(std::string_view name, const RawTable& tb) {
  const MBInfo* table = MBInfoMgr::Find(name);
  if (table == nullptr) {
    FWDebugUtil::LogError("MB : bad class name {0}", name);
    return false;
  }
  Load(*table, tb);
  return true;
}

void MBContext::Load(const MBInfo& table, const RawTable& tb) {
  info = &table;
  try {
    MapColumns(tb.Fields);
    BuildRows(tb);
  } catch (const std::exception& error) {
    // Rows built before the exception stay in the table, and the caller is not told.
    FWDebugUtil::LogError("MB err : {0}", error);
  }
  // Both point into the raw table, which its owner is about to drop.
  mapping.clear();
  mRawLine = nullptr;
}

void MBContext::MapColumns(const FieldSet& fields) {
  for (const std::string_view name : info->mapping) {
    // A missing column still takes its place, or every later position would shift. The test is
    // needed because Item throws for an unknown name.
    mapping.push_back(fields.NameFields.contains(name) ? fields.Item(name) : std::span<const Field>());
  }
}

void MBContext::BuildRows(const RawTable& tb) {
  MBTable& view = *info->mTable;
  const bool isReload = MBLoader::mIsForceDoReload;
  if (isReload) {
    view.AddCount(tb.Count());
  } else {
    view.Reset(tb.Count());
  }
  // The loop runs on the member itself, because the getters called from fnLoad read the current
  // row from it.
  for (mRawLine = tb.Head(); mRawLine != nullptr; mRawLine = mRawLine->GetNext()) {
    if (isReload) {
      view.Merge(info->fnLoad(*this));
    } else {
      view.Add(info->fnLoad(*this));
    }
  }
}

}  // namespace zambro
