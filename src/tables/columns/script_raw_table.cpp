#include "tables/columns/script_raw_table.h"

#include <exception>

#include "core/files/raw_asset.h"
#include "core/files/raw_data.h"
#include "core/logging/log.h"
#include "resources/store/pkg_bundle_mgr.h"

namespace zambro {

bool LuaToMB::RawTable::LoadJson(const std::string& uri) {
  try {
    const RawConfig cfg = RawConfig::Parse(PkgBundleMgr::ABLoadText(uri, kDescriptorExtension).value_or(""));
    mFields = cfg.Fields();
    for (const std::string& file : cfg.Files()) {
      const std::string path = kTableTextDir + file;
      const RawData data = PkgBundleMgr::ABLoadRaw(path, kTableTextExtension);
      if (!data.valid()) {
        FWDebugUtil::LogError("LuaToMB failed load table text : {0}", path);
        return false;
      }
      ReadFile(cfg, data.View());
    }
    return true;
  } catch (const std::exception& error) {
    FWDebugUtil::LogError("LuaToMB.RawTable failed LoadJson : {0}\n{1}", uri, error);
    return false;
  }
}

bool LuaToMB::RawTable::LoadConfig(std::string_view uri, const RawConfig& cfg, TableFiles files) {
  try {
    mFields = cfg.Fields();
    for (const auto& file : files) {
      if (!LoadedObject(file)) {
        FWDebugUtil::LogError("LuaToMB file data is null, may be multiple used : {0}", file->name());
        return false;
      }
      ReadFile(cfg, file->ByteView());
    }
    return true;
  } catch (const std::exception& error) {
    FWDebugUtil::LogError("LuaToMB.RawTable failed load table : {0}\n{1}", uri, error);
    return false;
  }
}

bool LuaToMB::RawTable::LoadData(std::string_view json, std::string_view bytes) {
  try {
    const RawConfig cfg = RawConfig::Parse(json);
    mFields = cfg.Fields();
    ReadFile(cfg, bytes);
    return true;
  } catch (const std::exception& error) {
    FWDebugUtil::LogError("LuaToMB.RawTable failed LoadConfig : {0}\n{1}", json, error);
    return false;
  }
}

void LuaToMB::RawTable::ReadFile(const RawConfig& cfg, std::string_view bytes) {
  ReadRows(UpToZeroByte(bytes), mFields.size(), cfg.ignoreTitle);
}

}  // namespace zambro
