// The parts of GameAppVers that only the updater uses: the first-run wipe, the choice of server and the
// unloading of a running game.
#include <utility>

#include <nlohmann/json.hpp>

#include "core/app/game_global.h"
#include "core/app/global_timer.h"
#include "core/app/scene_load.h"
#include "core/logging/log.h"
#include "core/routines/coroutine_tool.h"
#include "core/zq/gameware.h"
#include "platform/device/files.h"
#include "platform/device/preferences.h"
#include "platform/text/strings.h"
#include "resources/store/asset_bundle_uri.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "resources/updater/game_app_vers.h"
#include "resources/updater/game_updater.h"
#include "services/http/http_queue.h"

namespace zambro {
namespace {

constexpr int32_t kPingLimitMilliseconds = 3000;

bool IsFullAddress(std::string_view route) {
  return text::StartsWithIgnoreCase(route, "http://") || text::StartsWithIgnoreCase(route, "https://");
}

// A string is taken as it is, because dump() would put quotes around it; a number such as 80
// becomes "80".
std::string AsText(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// A malformed address is a server that does not answer.
int32_t PingTime(const std::string& address) {
  try {
    return zq_gameware::MyPingByUDP(address, kPingLimitMilliseconds);
  } catch (const std::exception& error) {
    FWDebugUtil::Exception(error);
    // Negative like a ping without an answer, so PingByUDPAddr passes over this server and goes on
    // to the next.
    return -1;
  }
}

// The path is folder and name joined as they are, so `folder` must end in a separator. The first
// file that throws ends the run, and the caller has to catch it.
void DeleteFiles(const std::string& folder, std::string_view extension) {
  for (const files::Entry& file : files::List(folder)) {
    if (file.isFolder || !text::EndsWithIgnoreCase(file.name, extension)) continue;
    const std::string path = folder + file.name;
    FWDebugUtil::Log("[GameAppVers]delete file path, {0}", path);
    files::Remove(path);
  }
}

}  // namespace

void GameAppVers::PreloadUpdateBundle() {
  // The configuration goes first because it sets GameUpdater::scriptFile, which a script inside
  // the bundle later replaces. Without a configuration no bundle is opened here.
  if (LoadConfig()) GameUpdater::PreloadUpdateBundle();
}

// A folder that cannot be made leaves the downloads unusable, but not the shipped game.
void GameAppVers::StartUpdate() {
  LogFailureOf([] { CheckFirstRun(); });
  GameUpdater::Init();
}

std::optional<std::string> GameAppVers::GetRoute(std::string_view key) {
  if (!mRouteCfg || !mRouteCfg->is_object()) return std::nullopt;
  const auto found = mRouteCfg->find(key);
  if (found == mRouteCfg->end()) return "";
  // Has to come before AsText, which would turn a null entry into the text "null".
  if (found->is_null()) return std::nullopt;
  std::string route = AsText(*found);
  return route.empty() ? std::nullopt : std::optional(std::move(route));
}

// The servers are pinged one after another, so the waits add up: at a limit of 3000 ms, four
// silent ones can hold the caller for about 12 seconds. When none answers, the default host and
// the routes stay as they were.
bool GameAppVers::PingByUDPAddr() {
  if (!mAllCfg || !mAllCfg->is_object()) return false;
  const auto servers = mAllCfg->find("Ping");
  if (servers == mAllCfg->end() || !servers->is_object()) return false;
  mPingCfg = std::shared_ptr<Json>(mAllCfg, &*servers);

  // An answer within the same millisecond takes 0, and the first of equal times wins.
  std::optional<std::pair<int32_t, std::string>> fastest;
  for (const Json& server : *mPingCfg) {
    std::string address = AsText(server);
    const int32_t time = PingTime(address);
    // With times of 40, -1, 25 and 25 the third server is chosen: -1 is skipped, 25 beats 40, and
    // the last 25 is no better.
    if (time < 0 || (fastest && time >= fastest->first)) continue;
    fastest.emplace(time, std::move(address));
  }
  if (!fastest) return false;

  // Cuts off a port, "host:9000" to "host". Without a colon, find gives npos and substr keeps the
  // whole text.
  const std::string host = fastest->second.substr(0, fastest->second.find(':'));
  GameGlobal::OptIP = host;
  if (mRouteCfg && mRouteCfg->is_object()) {
    for (Json& route : *mRouteCfg) {
      const std::string text = AsText(route);
      // A route that got its host here counts as a full address from then on, so a second call
      // does not prefix it twice.
      if (!IsFullAddress(text)) route = "http://" + host + text;
    }
  }
  return true;
}

Routine GameAppVers::UnloadAll() {
  // SendVoidOpSwitch2Game reads this flag: once it is false, the end of the update loads the game
  // again instead of only closing the screen.
  GameGlobal::IsAppStarted = false;
  GlobalTimer::Unload();
  co_yield NextFrame{};
  if (SceneLoad::mScene0) {
    FWDebugUtil::Log("VenrikUpdater.UnloadAll: waiting for Unload Scene");
    co_yield SceneLoad::UnloadRoutine();
  }
  // An exception here is only logged, so that the assets below are still released.
  LogFailureOf([] { HTTPWrapMgr::Destroy(); });
  PkgBundleMgr::UnloadUnusedAssets();
  co_yield CoroutineTool::WaitForUnloadUnusedAssets();
  co_yield NextFrame{};
}

void GameAppVers::CheckFirstRun() {
  FWDebugUtil::Log("[GameAppVers]checkFirstRun");
  const std::string appVersion = AssetBundleUri::appVersion();
  if (preferences::GetString(mPrefsAppVer) == appVersion) {
    CheckVerifyVersDir();
    return;
  }
  FWDebugUtil::Log("[GameAppVers]checkFirstRun Delete All Files");
  // Leaving before the version is stored is what brings the wipe round again, since the stored
  // version still differs.
  if (!deleteUpdateFiles(true)) return;  // Tried again at the next start.
  preferences::SetString(mPrefsAppVer, appVersion);
  preferences::Remove(mPrefsClientVer);
  // With this mark gone, CheckNeedDownloadBase can ask for the first download again.
  preferences::Remove(mPrefsBaseRes);
}

bool GameAppVers::deleteUpdateFiles(bool deleteVerDir) {
  try {
    // Makes sure of both folders before they are listed.
    CheckVerifyVersDir();
    const std::string update = AssetBundleUri::m_dir_update();
    DeleteFiles(update, ".bytes");
    DeleteFiles(update, ".rodh3");
    for (const files::Entry& file : files::List(update)) {
      if (file.isFolder) continue;
      const std::string path = update + file.name;
      FWDebugUtil::Log("[GameAppVers]delete file path, {0}", path);
      // A file that fails here is logged and the loop goes on, with the result still true. Only an
      // exception outside this inner try, such as one from DeleteFiles, makes the result false.
      try {
        files::Remove(path);
      } catch (const std::exception& error) {
        FWDebugUtil::Exception(error, Format("[GameAppVers] delete file error, {0}", path));
      }
    }
    if (deleteVerDir) DeleteFiles(AssetBundleUri::m_dir_vers(), "");
    return true;
  } catch (const std::exception& error) {
    FWDebugUtil::LogError("[GameAppVers]delete file error！！！");
    FWDebugUtil::Exception(error);
    return false;
  }
}

void GameAppVers::CheckVerifyVersDir() {
  AssetBundleUri::VerifyDir(AssetBundleUri::m_dir_update());
  AssetBundleUri::VerifyDir(AssetBundleUri::m_dir_vers());
}

}  // namespace zambro
