// What the boot and the updater need before any content is loaded: the configuration package and versions.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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
  // The language folder of the updater's texts.
  static inline std::string mVersl10nName = "en_us";
  // The update script that the configuration package carries; empty when it has none.
  static inline std::string mUpdateScript;

  // Reads the configuration package. False, with an error line, when it has no route table for this build.
  static bool LoadConfig();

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
