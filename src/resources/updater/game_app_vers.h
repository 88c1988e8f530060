// What the boot and the updater need before any content is loaded: the configuration package and versions.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/routines/routine.h"
#include "platform/serial/json.h"

namespace zambro {

class GameAppVers {
 public:
  // Keys of stored preferences.
  static constexpr std::string_view mPrefsBaseRes = "m16tvBaseRes";
  static constexpr std::string_view mPrefsClientVer = "m16tvClientVer";
  static constexpr std::string_view mPrefsAppVer = "m16tvAppVer";

  // The whole route configuration, and the route table of this build inside it. Null until they are read.
  static inline std::shared_ptr<Json> mAllCfg;
  static inline std::shared_ptr<Json> mRouteCfg;
  // The servers to ping, once PingByUDPAddr has looked.
  static inline std::shared_ptr<Json> mPingCfg;
  // The language folder of the updater's texts.
  static inline std::string mVersl10nName = "en_us";
  // The update script that the configuration package carries; empty when it has none.
  static inline std::string mUpdateScript;

  // Reads the configuration package. False, with an error line, when it has no route table for this build.
  static bool LoadConfig();
  // The configuration, then the update screen's bundle.
  static void PreloadUpdateBundle();
  // The first-run check, then the updater.
  static void StartUpdate();

  // A route of this build: nothing without a table or for an empty or null entry, and an empty text for a
  // missing one.
  static std::optional<std::string> GetRoute(std::string_view key);

  // Picks the server that answers a ping soonest, makes it the default host, and puts it in front of the
  // routes that are not full addresses. False when none answered.
  static bool PingByUDPAddr();

  // Takes a running game down before the updater starts again in the same process.
  static Routine UnloadAll();

  // Once for each version of the application, wipes what earlier versions downloaded.
  static void CheckFirstRun();
  // The files directly in the update folder, and with `deleteVerDir` those of the version folder. False
  // when a folder or a file would not go.
  static bool deleteUpdateFiles(bool deleteVerDir);
  static void CheckVerifyVersDir();

  // The updater's text for an id such as "update.retry", or the id itself.
  static std::string GetLocaleText(std::string_view id);

  // 2 when `a` is newer, -1 when `b` is, else 0. The version with more parts is the newer.
  static int32_t checkVersionCompare(std::string_view a, std::string_view b);

  // Whether too few packages were shipped for the game to run without a first download.
  static bool CheckNeedDownloadBase();
  static void SetFinishedDownloadBase();

 private:
  // Returns the text of the route configuration.
  static std::optional<std::string> LoadConfigPkg();
};

}  // namespace zambro
