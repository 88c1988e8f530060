/*
 * Builds the folder paths and version texts that the game works with. Paths below the root are put
 * together anew at each call, so they follow a root that moves, while the answers to whether a
 * folder exists are remembered. The resource version is made from the application's only when the
 * preferences hold none.
 */
#include "resources/store/asset_bundle_uri.h"

#include <optional>
#include <vector>

#include "core/logging/log.h"
#include "platform/device/activity.h"
#include "platform/device/files.h"
#include "platform/device/folders.h"
#include "platform/device/paths.h"
#include "platform/device/preferences.h"
#include "platform/device/system.h"
#include "platform/text/strings.h"
#include "resources/updater/game_app_vers.h"

namespace zambro {
namespace {

// Handed out as it stands, so it needs its closing slash.
constexpr const char* kSharedUpdateFolder = "/sdcard/m9tv/";

// In "1.4.7.2" the third part counts the resource versions.
std::string FirstResourceVersion(const std::string& appVersion) {
  const std::vector<std::string_view> parts = text::Split(appVersion, ".");
  const std::optional<int32_t> third = parts.size() == 4 ? text::ParseInt(parts[2]) : std::nullopt;
  return third ? Format("{0}.{1}.{2}.{3}", parts[0], parts[1], int64_t{*third} + 1, parts[3]) : appVersion;
}

}  // namespace

std::string AssetBundleUri::mAppDataPath() { return folders::Content() + "/base.apk"; }

std::string AssetBundleUri::GetPersistentDataPath() { return folders::Persistent(); }

std::string AssetBundleUri::m_dir_update() {
  if (mUseSharedStorage) {
    // Looked up once per run, at the first call with the setting on; a folder made later goes
    // unnoticed.
    static const bool hasSharedFolder = files::FolderExists(kSharedUpdateFolder);
    if (hasSharedFolder) return kSharedUpdateFolder;
  }
  return m_dir_root() + "update/";
}

bool AssetBundleUri::mIsExistsRes() {
  static std::string examined;
  static bool exists = false;
  // The disk is asked again only when the path differs from the one last examined.
  if (const std::string folder = m_dir_res(); folder != examined) {
    examined = folder;
    exists = files::FolderExists(folder);
  }
  return exists;
}

std::string AssetBundleUri::appVersion() { return device::AppVersion(); }

std::string AssetBundleUri::currentVersion() {
  std::string version = preferences::GetString(GameAppVers::mPrefsClientVer);
  if (!version.empty()) return version;
  version = FirstResourceVersion(appVersion());
  // Once stored, this text is returned even after the application's own version changes.
  preferences::SetString(GameAppVers::mPrefsClientVer, version);
  FWDebugUtil::Log("初始化版本号, {0}", version);
  return version;
}

std::string AssetBundleUri::MakeRootPath(std::string path) {
  // An empty path becomes "/".
  if (!path.ends_with('/')) path += '/';
  return path;
}

bool AssetBundleUri::VerifyDir(const std::string& dir) {
  if (!dir.empty()) files::MakeFolders(dir);
  return true;
}

bool AssetBundleUri::VerifyFileDir(std::string_view file) {
  return VerifyDir(std::string(paths::Folder(file)));
}

void AssetBundleUri::SaveImg2Gallery(const std::string& file) { activity::Call("save_into_gallery", {file}); }

}  // namespace zambro
