/*
 * Loads the update configuration from a shipped vers-config package and a downloaded one, and
 * checks the routes, texts, version rules and first-run cleanup that GameAppVers builds on it.
 * Ship writes the shipped package, LoadConfig reads it into static members, and the tests look at
 * those. AssetBundleUri::m_app_sign selects the section of the route table. The cleanup tests work
 * on saved preferences and on files in the data folder instead.
 */
#include "resources/updater/game_app_vers.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/device/files.h"
#include "platform/device/preferences.h"
#include "platform/device/system.h"
#include "resources/store/asset_bundle_uri.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "resources/store/pkg_functions.h"
#include "support/file_fault.h"
#include "support/store_test.h"

namespace zambro::test {
namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;
using ::testing::StartsWith;

class GameAppVersTest : public StoreTest {
 protected:
  void Ship(std::optional<std::string> routes) {
    PackageBuilder package;
    // No value leaves the route file out of the package altogether, which is a different case from
    // an empty one.
    if (routes) package.Raw("update/clicfg", std::move(*routes));
    package.Raw("update/updateScript", "return 1")
        .Raw("update/l10n/en_us/text/update", "retry\tRetry\nquit\tQuit\n")
        .Raw("update/l10n/zh_cn/text/update", "retry\t重试\n")
        .Write(mContentDir / "vers-config.rodh3");
    WriteContent();
  }

  // Needs a LoadConfig that succeeded and a section with a "list" entry, as at() throws when the
  // key is missing.
  static std::string Route() { return GameAppVers::mRouteCfg->at("list"); }
};

TEST_F(GameAppVersTest, ASignedDownloadReplacesOnlyTheEntriesItHas) {
  Ship(R"({"Pro": {"list": "/shipped"}})");
  const auto download = PackageBuilder().Raw("update/clicfg", R"({"Pro": {"list": "/new"}})");
  // A key made on the spot does not match the shipped one, so the download is passed over with one
  // logged problem and the shipped route stays.
  download.Write(mDataDir / "update/vers-config.rodh3", signing::NewPrivateKey());
  ASSERT_TRUE(GameAppVers::LoadConfig());
  EXPECT_EQ(Route(), "/shipped");
  EXPECT_THAT(TakeEngineProblems(), SizeIs(1));

  download.Write(mDataDir / "update/vers-config.rodh3");
  ASSERT_TRUE(GameAppVers::LoadConfig());
  EXPECT_EQ(Route(), "/new");
  // The download has no script, so this one still comes from the shipped package.
  EXPECT_EQ(GameAppVers::mUpdateScript, "return 1");
}

TEST_F(GameAppVersTest, ChineseTextsAreLaidOverTheEnglishOnes) {
  Ship(R"({"Pro": {}})");
  // Traditional Chinese takes its texts from zh_cn, the one Chinese folder in the package.
  device::GetProfile().language = SystemLanguage::ChineseTraditional;
  ASSERT_TRUE(GameAppVers::LoadConfig());

  EXPECT_EQ(GameAppVers::GetLocaleText("update.retry"), "重试");
  // The Chinese file has no "quit", so the English text shows through. A key that neither file has
  // comes back as it is.
  EXPECT_EQ(GameAppVers::GetLocaleText("update.quit"), "Quit");
  EXPECT_EQ(GameAppVers::GetLocaleText("update.other"), "update.other");
}

TEST_F(GameAppVersTest, ReadingItAgainLeavesTheStoresPackagesOpen) {
  AddRaw("file", "still here");
  Ship(R"({"Dev": {"list": "/dev"}})");
  StartStore();
  // This sign selects the "Dev" section. It is a static member, so the test sets it back to "Pro"
  // afterwards.
  AssetBundleUri::m_app_sign = "Zevaro";
  EXPECT_TRUE(GameAppVers::LoadConfig());
  AssetBundleUri::m_app_sign = "Pro";

  EXPECT_EQ(Route(), "/dev");
  EXPECT_EQ(PkgBundleMgr::LoadText("file"), "still here");
  // The one open package is the store's: LoadConfig has closed what it opened and nothing else.
  EXPECT_EQ(PkgFunctions::countOfFileOpened(), 1);
}

TEST_F(GameAppVersTest, SaysWhyThereIsNoRouteTable) {
  // In order: no route file, an empty one, broken JSON, valid JSON that is not an object, and a
  // section that is null. Each must log exactly one message.
  const std::pair<std::optional<std::string>, const char*> cases[] = {
      {std::nullopt, "load update config failed."},
      {"", "包内clicfg.txt解析json失败 !!!"},
      {"{", "包内clicfg.txt解析json失败 !!!"},
      {"[1]", "RouteCfg == null   SignName:Pro"},
      {R"({"Pro": null})", "RouteCfg == null   SignName:Pro"}};
  for (const auto& [routes, message] : cases) {
    Ship(routes);
    EXPECT_FALSE(GameAppVers::LoadConfig());
    EXPECT_THAT(TakeProblems(), ElementsAre(message));
  }
}

TEST_F(GameAppVersTest, ComparesVersions) {
  // Parts compare as numbers, so 10 beats 9 and 02 equals 2. The first case returns 2, with the
  // difference in the part at index 2. "1.2" against "1.1.0" gives -1 although 2 is more than 1;
  // the two differ in their number of parts.
  const std::tuple<const char*, const char*, int> cases[] = {{"1.2.10", "1.2.9", 2},
                                                             {"1.2", "1.1.0", -1},
                                                             {"1.x", "1.0", 0},
                                                             {"1.02", "1.2", 0},
                                                             {"1.3", "2.0", -1}};
  for (const auto& [a, b, result] : cases) EXPECT_EQ(GameAppVers::checkVersionCompare(a, b), result) << a;
}

TEST_F(GameAppVersTest, AThinApplicationNeedsItsBaseUntilThatIsDownloaded) {
  // No package has been added to the content, which is what makes the application a thin one.
  WriteContent();
  EXPECT_TRUE(GameAppVers::CheckNeedDownloadBase());
  GameAppVers::SetFinishedDownloadBase();
  EXPECT_FALSE(GameAppVers::CheckNeedDownloadBase());
}

TEST_F(GameAppVersTest, ANewApplicationVersionWipesTheTopLevelDownloadsOnceItCan) {
  const std::vector<std::string> wiped = {"update/a.bytes", "update/b.rodh3", "update/notes.txt",
                                          "vers/part"};
  const std::string kept = "update/keep/c.bytes";
  for (const std::string& name : wiped) mDataDir.Write(name, "x");
  mDataDir.Write(kept, "x");
  const auto present = [&](const std::string& name) { return files::Exists(mDataDir / name); };
  const std::string appVersion = AssetBundleUri::appVersion();

  // The saved version equals the running one, so nothing may be deleted.
  preferences::SetString("m16tvAppVer", appVersion);
  GameAppVers::CheckFirstRun();
  for (const std::string& name : wiped) EXPECT_TRUE(present(name)) << name;

  preferences::SetString("m16tvAppVer", "0.9");
  preferences::SetString("m16tvClientVer", "1.0.5");
  preferences::SetString("m16tvBaseRes", "Okay");
  {
    // A package that cannot be removed makes the cleanup fail as a whole. The old version stays
    // saved, and with it the reason to clean up again.
    const FileFault stuck(files::Operation::Remove, "/update/b.rodh3");
    GameAppVers::CheckFirstRun();
  }
  EXPECT_THAT(TakeProblems(), ElementsAre("[GameAppVers]delete file error！！！", ::testing::_));
  EXPECT_EQ(preferences::GetString("m16tvAppVer"), "0.9");  // Tried again at the next start.
  EXPECT_EQ(preferences::GetString("m16tvClientVer"), "1.0.5");
  EXPECT_FALSE(present("update/a.bytes"));

  {
    // Any other file that will not go is only logged.
    const FileFault stuck(files::Operation::Remove, "/update/notes.txt");
    GameAppVers::CheckFirstRun();
  }
  EXPECT_THAT(TakeProblems(),
              ElementsAre(StartsWith("[GameAppVers] delete file error, " + (mDataDir / "update/notes.txt"))));
  // The new version is saved now, and the client version and base resource marks are cleared
  // because the downloads they describe are gone.
  EXPECT_EQ(preferences::GetString("m16tvAppVer"), appVersion);
  EXPECT_EQ(preferences::GetString("m16tvClientVer"), "");
  EXPECT_EQ(preferences::GetString("m16tvBaseRes"), "");
  EXPECT_FALSE(present("update/b.rodh3"));
  EXPECT_FALSE(present("vers/part"));
  EXPECT_TRUE(present("update/notes.txt"));
  // Files in subfolders of update are left alone.
  EXPECT_TRUE(present(kept));
}

}  // namespace
}  // namespace zambro::test
