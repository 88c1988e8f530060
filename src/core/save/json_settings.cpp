#include "core/save/json_settings.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/files/damaged_file.h"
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

// A file of another object's members, or of none, is as damaged as one that does not parse.
void UJsonBaseC::RequireOwnMembers(const Json& object) const {
  if (!object.is_object()) throw std::runtime_error("it holds no JSON object");
  Json own = Json::object();
  WriteMembers(own);
  for (const auto& member : own.items()) {
    if (object.contains(member.key())) return;
  }
  throw std::runtime_error("it holds none of the settings");
}

void UJsonBaseC::Load() {
  std::optional<std::string> text;
  try {
    text = files::ReadIfExists(mConfigUri());
  } catch (const FileError& error) {
    FWDebugUtil::LogError(kFailure, error);
    return;
  }
  if (!text) return;
  try {
    const Json object = Json::parse(*text);
    RequireOwnMembers(object);
    ReadMembers(object);
  } catch (const std::exception& error) {
    // What was read before the failure stands; the rest keeps its values. The file goes, so that the player
    // or support can still look into it once the next change has replaced it.
    FWDebugUtil::LogError(kFailure, KeepDamagedFile(mConfigUri(), error.what()));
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
