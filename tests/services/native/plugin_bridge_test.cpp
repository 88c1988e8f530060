#include "services/native/plugin_bridge.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/app/game_global.h"
#include "core/zq/gameware.h"
#include "platform/device/activity.h"
#include "platform/device/system.h"
#include "resources/updater/game_app_vers.h"
#include "scripting/variant.h"
#include "services/native/social.h"
#include "support/file_fault.h"
#include "support/game_test.h"
#include "ui/frames/frame_registry.h"

namespace zambro::test {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;
using ::testing::StartsWith;

// Shares nothing, and says what it was asked.
class SharingClient final : public SocialClient {
 public:
  bool IsInitialized() const override { return true; }
  void Init(std::function<void()> /*onDone*/, std::function<void(bool)> /*onShown*/) override {}
  void ActivateApp() override {}
  void LogIn(const std::vector<std::string>& /*readPermissions*/, std::function<void()> /*onDone*/) override {
  }
  std::optional<std::string> UserId() const override { return std::nullopt; }
  void ShareLink(const std::string& link, std::function<void(const ShareResult&)> onDone) override {
    mLinks.push_back(link);
    onDone({});
  }

  std::vector<std::string> mLinks;
};

class PluginBridge : public GameTest {
 protected:
  PluginBridge() {
    M5UI2DParent::mObserver = [this](std::string_view name, M5UI2DParent::EventArgs args) {
      std::vector<std::string>& event = mEvents.emplace_back(1, std::string(name));
      for (const Variant& argument : args) event.push_back(ToString(argument));
    };
    Social::mClient = mClient;
  }
  ~PluginBridge() override {
    M5UI2DParent::mObserver = nullptr;
    GameAppVers::mRouteCfg = nullptr;
  }

  static void Reply(std::string_view text) { zq_gameware::SendMessage("iap_apple", iap::method_name, text); }

  const std::shared_ptr<SharingClient> mClient = std::make_shared<SharingClient>();
  std::vector<std::vector<std::string>> mEvents;
};

// Each reply with the events that it posts and the lines that it logs.
TEST_F(PluginBridge, EachKindOfReplyPostsAndLogsItsOwn) {
  activity::SetHandler([](std::string_view method, const activity::Arguments& /*arguments*/) {
    return method == "GetUniquePsuedoID" ? activity::Value("pseudo-7") : activity::Value();
  });
  Boot();
  activity::SetHandler(nullptr);
  struct Case {
    const char* reply;
    std::vector<std::vector<std::string>> events;
    std::vector<std::string> notes;
  };
  const std::vector<Case> cases = {
      {"prompt", {}, {}},
      {"lang zh-Hant", {}, {}},
      {"debug 1", {}, {}},
      {"buy_err", {}, {}},
      {"buy_err card  declined ",
       {{"IAP_RST_ERR", "card  declined "}},
       {"IAP err:card  declined ", "[LUA]The store refused: card  declined "}},
      {"buy_rst gems order-8 receipt",
       {{"IAP_RST_OK", "", "gems order-8 receipt"}},
       {"IAP rst:gems order-8 receipt"}},
      {"buy_restore", {{"IAP_RST_RECOVER"}}, {"IAP restore."}},
      {"head fail", {}, {"head fail!!!"}},
      {"head 200 ok", {}, {"head ok: 200 ok"}},
      {"eea 1", {{"ZAMBRO_FLUSH_EEA"}}, {"eea 1"}},
      {"eea 0", {}, {"eea 1"}},
      {"uuid null", {}, {"uuid rst:null", "**** final device_id:[pseudo-7]"}},
      {"uuid ", {}, {"uuid rst:", "**** final device_id:[]"}},
      {"uuid null", {}, {"uuid rst:null"}},
      {"uuid phone 9", {}, {"uuid rst:phone 9", "**** final device_id:[phone 9]"}},
      {"uuids 1", {}, {"unknown rst:uuids 1"}},
      {"weird", {}, {"unknown rst:weird"}},
  };
  for (const Case& c : cases) {
    mEvents.clear();
    mLog.TakeNotes();
    Reply(c.reply);
    EXPECT_EQ(mEvents, c.events) << c.reply;
    EXPECT_EQ(mLog.TakeNotes(), c.notes) << c.reply;
  }
  EXPECT_EQ(GameGlobal::IsEEA, 1);
  EXPECT_EQ(iap::device_id, "phone 9");
  EXPECT_THAT(mLog.TakeProblems(), ElementsAre(HasSubstr("gives nothing")));
  mEvents.clear();
  zq_gameware::CheckBill();
  EXPECT_THAT(mEvents, IsEmpty());
}

TEST_F(PluginBridge, APurchaseThatCannotBeJournalledStillReachesTheScripts) {
  Boot();
  mEvents.clear();
  {
    const FileFault fault(files::Operation::Rename);
    Reply("buy_rst gems order-7 1 receipt");
  }
  EXPECT_THAT(mEvents, ElementsAre(ElementsAre("IAP_RST_OK", "", "gems order-7 1 receipt")));
  EXPECT_THAT(mLog.TakeErrors(), ElementsAre(StartsWith("the purchase could not be put in the journal")));
  // The sample's scripts know no such item, which keeps their save out of the failing write.
  EXPECT_THAT(mLog.TakeProblems(), ElementsAre(HasSubstr("gives nothing")));

  mEvents.clear();
  zq_gameware::CheckBill();
  EXPECT_THAT(mEvents, IsEmpty());
}

TEST_F(PluginBridge, AShareWithoutItsLinkIsSkippedAndStillLogged) {
  Boot();
  for (const char* configuration :
       {"", R"({"share_iOS": "https://localhost/"})", R"({"share_Android": 7})"}) {
    GameAppVers::mRouteCfg =
        *configuration != 0 ? std::make_shared<Json>(Json::parse(configuration)) : nullptr;
    Reply("share_rst 2");
    EXPECT_THAT(mLog.TakeErrors(), ElementsAre(StartsWith("the link could not be shared"))) << configuration;
    EXPECT_THAT(mLog.TakeNotes(), Contains("share_rst 2"));
  }
  GameAppVers::mRouteCfg = std::make_shared<Json>(Json::parse(R"({"share_Android": "https://localhost/z"})"));
  Reply("share_rst 2");
  Reply("share_rst 0");
  EXPECT_THAT(mClient->mLinks, ElementsAre("https://localhost/z"));
  EXPECT_THAT(mLog.TakeNotes(), ::testing::IsSupersetOf({"FB share ok.", "share_rst 2", "share_rst 0"}));
}

TEST_F(PluginBridge, TheShopIsOpenedWithANewRandomGuid) {
  std::vector<std::string> guids;
  activity::SetHandler([&guids](std::string_view method, const activity::Arguments& arguments) {
    if (method == "cmd_google" && arguments.at(0) == activity::Value("shop"))
      guids.push_back(std::get<std::string>(arguments.at(1)));
    return activity::Value();
  });
  Boot();
  for (int i = 0; i < 64; ++i) iap::instance->ShowShop();
  activity::SetHandler(nullptr);
  EXPECT_THAT(guids,
              Each(MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
  std::ranges::sort(guids);
  EXPECT_EQ(std::ranges::unique(guids).begin(), guids.end());
}

// A headless run has no opener, so an address from downloaded settings is only written down.
TEST_F(PluginBridge, AnAddressIsOnlyRecordedWithoutAWindow) {
  Boot();
  RunScript(R"lua(Venrik.OpenUrl("https://localhost/a b;$(rm -rf x)") Venrik.OpenUrl(""))lua");
  EXPECT_THAT(device::TakeOpenedAddresses(), ElementsAre("https://localhost/a b;$(rm -rf x)"));
}

}  // namespace
}  // namespace zambro::test
