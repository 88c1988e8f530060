#include "resources/updater/game_app_vers.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/device/system.h"
#include "resources/store/asset_bundle_uri.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "resources/store/pkg_functions.h"
#include "support/store_test.h"

namespace zambro::test {
namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;

class GameAppVersTest : public StoreTest {
 protected:
  void Ship(std::string routes) {
    PackageBuilder()
        .Raw("update/clicfg", std::move(routes))
        .Raw("update/updateScript", "return 1")
        .Raw("update/l10n/en_us/text/update", "retry\tRetry\nquit\tQuit\n")
        .Raw("update/l10n/zh_cn/text/update", "retry\t重试\n")
        .Write(mContentDir / "vers-config.rodh3");
    WriteContent();
  }

  static std::string Route() { return GameAppVers::mRouteCfg->at("list"); }
};

TEST_F(GameAppVersTest, ASignedDownloadReplacesOnlyTheEntriesItHas) {
  Ship(R"({"Pro": {"list": "/shipped"}})");
  const auto download = PackageBuilder().Raw("update/clicfg", R"({"Pro": {"list": "/new"}})");
  download.Write(mDataDir / "update/vers-config.rodh3", signing::NewPrivateKey());
  ASSERT_TRUE(GameAppVers::LoadConfig());
  EXPECT_EQ(Route(), "/shipped");
  EXPECT_THAT(TakeEngineProblems(), SizeIs(1));

  download.Write(mDataDir / "update/vers-config.rodh3");
  ASSERT_TRUE(GameAppVers::LoadConfig());
  EXPECT_EQ(Route(), "/new");
  EXPECT_EQ(GameAppVers::mUpdateScript, "return 1");
}

TEST_F(GameAppVersTest, ChineseTextsAreLaidOverTheEnglishOnes) {
  Ship(R"({"Pro": {}})");
  device::GetProfile().language = SystemLanguage::ChineseTraditional;
  ASSERT_TRUE(GameAppVers::LoadConfig());

  EXPECT_EQ(GameAppVers::GetLocaleText("update.retry"), "重试");
  EXPECT_EQ(GameAppVers::GetLocaleText("update.quit"), "Quit");
  EXPECT_EQ(GameAppVers::GetLocaleText("update.other"), "update.other");
}

TEST_F(GameAppVersTest, ReadingItAgainLeavesTheStoresPackagesOpen) {
  AddRaw("file", "still here");
  Ship(R"({"Dev": {"list": "/dev"}})");
  StartStore();
  AssetBundleUri::m_app_sign = "Zevaro";
  EXPECT_TRUE(GameAppVers::LoadConfig());
  AssetBundleUri::m_app_sign = "Pro";

  EXPECT_EQ(Route(), "/dev");
  EXPECT_EQ(PkgBundleMgr::LoadText("file"), "still here");
  EXPECT_EQ(PkgFunctions::countOfFileOpened(), 1);
}

TEST_F(GameAppVersTest, SaysWhyThereIsNoRouteTable) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "load update config failed."},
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
  const std::tuple<const char*, const char*, int> cases[] = {{"1.2.10", "1.2.9", 2},
                                                             {"1.2", "1.1.0", -1},
                                                             {"1.x", "1.0", 0},
                                                             {"1.02", "1.2", 0},
                                                             {"1.3", "2.0", -1}};
  for (const auto& [a, b, result] : cases) EXPECT_EQ(GameAppVers::checkVersionCompare(a, b), result) << a;
}

TEST_F(GameAppVersTest, AThinApplicationNeedsItsBaseUntilThatIsDownloaded) {
  WriteContent();
  EXPECT_TRUE(GameAppVers::CheckNeedDownloadBase());
  GameAppVers::SetFinishedDownloadBase();
  EXPECT_FALSE(GameAppVers::CheckNeedDownloadBase());
}

}  // namespace
}  // namespace zambro::test
