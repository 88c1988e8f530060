/*
 * Opens the downloaded and the shipped configuration package and takes from them the update
 * script, the updater's texts and the JSON with the routes. LoadConfig picks the language, has
 * LoadConfigPkg fill the static script and texts, then parses the routes and keeps the table of
 * this build. GetLocaleText reads the texts which that left behind. The rest compares dotted
 * version numbers and uses a stored preference to decide whether a first download is due.
 */
#include "resources/updater/game_app_vers.h"

#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/files/utf8.h"
#include "core/logging/log.h"
#include "platform/device/files.h"
#include "platform/device/preferences.h"
#include "platform/device/system.h"
#include "resources/store/asset_bundle_uri.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "resources/store/pkg_functions.h"
#include "resources/store/sources.h"
#include "resources/updater/game_updater.h"
#include "tables/localization/localization.h"

namespace zambro {
namespace {

constexpr const char* kConfigPackage = "vers-config.rodh3";
constexpr std::string_view kBaseLanguage = "en_us";
constexpr size_t kCompletePackageCount = 4;
constexpr int32_t kFirstIsNewer = 2;
constexpr int32_t kSecondIsNewer = -1;

MBLocalization::TextArray mVersTextArray;

// A downloaded configuration package laid over the shipped one, entry by entry. It closes only these two,
// since the store may have others open.
class ConfigPackages {
 public:
  // The download goes in before the shipped package and takes source number 0. When it is absent
  // or does not open, the shipped one takes 0 instead.
  ConfigPackages() {
    PkgFunctions::initPkgSystem(AssetBundleUri::mAppDataPath().c_str());
    const std::string download = AssetBundleUri::m_dir_update() + kConfigPackage;
    if (files::Exists(download)) Add(PkgBundleMgr::OpenPkg(download));
    Add(PkgBundleMgr::OpenPkgInAssets(kConfigPackage));
  }

  std::optional<std::string> LoadText(std::string_view name) const {
    const Rodh3AssetInfo* found = mIndex.Find(name);
    if (found == nullptr) return std::nullopt;
    const RawData data = mPackages[found->mSourceData]->Read(found->mFileData);
    return data.valid() ? std::optional(UTF8::Utf8ToString(data.View())) : std::nullopt;
  }

  std::string LoadUpdaterTexts(std::string_view language) const {
    return LoadText(Format("update/l10n/{0}/text/update", language)).value_or("");
  }

 private:
  // The source number is the position that the package is about to take in mPackages, so the index
  // must be filled before the push_back. LoadText finds the package again by this number, so
  // mPackages must not be reordered.
  void Add(std::unique_ptr<PackageInfo> package) {
    if (!package) return;
    PkgBundleMgr::LoadPkg(mIndex, *package, static_cast<uint32_t>(mPackages.size()));
    mPackages.push_back(std::move(package));
  }

  AssetIndex mIndex;
  std::vector<std::unique_ptr<PackageInfo>> mPackages;
};

}  // namespace

bool GameAppVers::LoadConfig() {
  // Must be set before LoadConfigPkg, which loads the texts of this language.
  mVersl10nName = IsChinese(device::Language()) ? "zh_cn" : kBaseLanguage;
  const std::optional<std::string> routes = LoadConfigPkg();
  if (!routes) {
    FWDebugUtil::LogError("load update config failed.");
    return false;
  }

  Json parsed = Json::parse(*routes, nullptr, /*allow_exceptions=*/false);
  // By now LoadConfigPkg has stored the script and the texts, so they stay in place even when the
  // routes are refused.
  if (parsed.is_discarded() || parsed.is_null()) {
    FWDebugUtil::LogError("包内clicfg.txt解析json失败 !!!");
    return false;
  }
  mAllCfg = std::make_shared<Json>(std::move(parsed));

  const std::string& sign = AssetBundleUri::m_app_sign;
  const auto table = mAllCfg->find(sign == "Zevaro" ? "Dev" : sign);
  if (table == mAllCfg->end() || table->is_null()) {
    mRouteCfg = nullptr;
    FWDebugUtil::LogError("RouteCfg == null   SignName:{0}", sign);
    return false;
  }
  // Points into the document and shares its ownership, so the table keeps the whole of mAllCfg
  // alive, and a change to a route shows in both.
  mRouteCfg = std::shared_ptr<Json>(mAllCfg, &*table);
  return true;
}

std::optional<std::string> GameAppVers::LoadConfigPkg() {
  const ConfigPackages packages;
  if (std::string script = packages.LoadText("update/updateScript").value_or(""); !script.empty()) {
    mUpdateScript = std::move(script);
    GameUpdater::scriptFile = mUpdateScript;
  }
  mVersTextArray = MBLocalization::LoadTextArray(
      packages.LoadUpdaterTexts(kBaseLanguage),
      mVersl10nName != kBaseLanguage ? packages.LoadUpdaterTexts(mVersl10nName) : std::string());
  return packages.LoadText("update/clicfg");
}

std::string GameAppVers::GetLocaleText(std::string_view id) {
  return MBLocalization::Find(mVersTextArray, id).value_or(std::string(id));
}

// Parts are compared as numbers: "1.10.0" against "1.9.5" gives 2, since 10 > 9. The count of
// parts goes first, so "1.2.0" beats "1.9". A part that does not parse counts as 0.
int32_t GameAppVers::checkVersionCompare(std::string_view a, std::string_view b) {
  const std::vector<std::string_view> partsOfA = text::Split(a, ".");
  const std::vector<std::string_view> partsOfB = text::Split(b, ".");
  if (partsOfA.size() != partsOfB.size())
    return partsOfA.size() > partsOfB.size() ? kFirstIsNewer : kSecondIsNewer;

  for (size_t i = 0; i < partsOfA.size(); ++i) {
    const int32_t numberOfA = text::ParseInt(partsOfA[i]).value_or(0);
    const int32_t numberOfB = text::ParseInt(partsOfB[i]).value_or(0);
    if (numberOfA != numberOfB) return numberOfA > numberOfB ? kFirstIsNewer : kSecondIsNewer;
  }
  return 0;
}

// One to three lines in the built-in list call for the download; an empty list does not. Any
// stored text under mPrefsBaseRes ends the matter until CheckFirstRun removes it.
bool GameAppVers::CheckNeedDownloadBase() {
  if (!preferences::GetString(mPrefsBaseRes).empty()) return false;
  const size_t lines = sources::BuiltInList(sources::kPackageList).size();
  if (lines == 0 || lines >= kCompletePackageCount) return false;
  FWDebugUtil::Log("[GameUpdater]CheckNeedDownloadBase");
  return true;
}

void GameAppVers::SetFinishedDownloadBase() { preferences::SetString(mPrefsBaseRes, "Okay"); }

}  // namespace zambro
