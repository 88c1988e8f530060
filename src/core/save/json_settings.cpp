#include "core/save/json_settings.h"

#include <nlohmann/json.hpp>

#include "core/logging/log.h"
#include "platform/device/files.h"
#include "resources/store/asset_bundle_uri.h"

namespace zambro {
namespace {

constexpr std::string_view kFailure = "UJsonBaseC error : {0}";

}  // namespace

std::string UJsonBaseC::mConfigDir() { return AssetBundleUri::m_dir_cfg(); }

void UJsonBaseC::Read() {
  if (mGuardCount <= 0) Load();
}

void UJsonBaseC::Flush() {
  if (mGuardCount <= 0) Save();
}

void UJsonBaseC::Load() {
  try {
    const std::optional<std::string> text = files::ReadIfExists(mConfigUri());
    if (text) ReadMembers(Json::parse(*text));
  } catch (const std::exception& error) {
    FWDebugUtil::LogError(kFailure, error);
  }
}

void UJsonBaseC::Save() {
  try {
    Json object = Json::object();
    WriteMembers(object);
    files::WriteSafelyMakingFolders(mConfigUri(), object.dump());
  } catch (const FileError& error) {
    if (!error.IsRepeat()) FWDebugUtil::LogError(kFailure, error);
  } catch (const std::exception& error) {
    FWDebugUtil::LogError(kFailure, error);
  }
}

}  // namespace zambro
