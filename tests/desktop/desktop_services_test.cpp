// The desktop's stand-ins answering the game's real bridge, ads and social log-in.

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/zq/gameware.h"
#include "desktop/activity_stand_in.h"
#include "desktop/notice.h"
#include "desktop/social_stand_in.h"
#include "platform/device/system.h"
#include "platform/scene/scene_object.h"
#include "platform/text/strings.h"
#include "resources/updater/game_app_vers.h"
#include "scripting/variant.h"
#include "services/native/plugin_bridge.h"
#include "support/game_test.h"
#include "tables/localization/localization.h"
#include "ui/frames/frame_registry.h"

namespace zambro::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::StartsWith;

class DesktopServices : public GameTest {
 protected:
  DesktopServices() {
    M5UI2DParent::mObserver = [this](std::string_view name, M5UI2DParent::EventArgs args) {
      std::string event(name);
      // Joins the name and the arguments with bars, so an event with two arguments reads
      // NAME|first|second and can be compared as one text.
      for (const Variant& argument : args) event += "|" + ToString(argument);
      mEvents.push_back(std::move(event));
    };
    // Counts the calls on the way to the stand-in.
    const activity::Handler answer = activity::SetHandler(nullptr);
    activity::SetHandler([this, answer](std::string_view method, const activity::Arguments& arguments) {
      mCalls.emplace_back(method);
      return answer(method, arguments);
    });
  }
  // Both functions capture this, so they are removed before the lists they write to are destroyed.
  ~DesktopServices() override {
    M5UI2DParent::mObserver = nullptr;
    activity::SetHandler(nullptr);
  }

  // Matches by prefix, so the arguments may be left out. Events already in the list count too:
  // clear mEvents first to wait for a new one.
  void RunUntilPosted(std::string_view event) {
    RunUntil([&] {
      return std::ranges::any_of(mEvents, [&](const std::string& e) { return e.starts_with(event); });
    });
  }
  // A script error counts as false, just as a failed assert does, so the condition can be polled
  // before it can hold.
  static bool ScriptHolds(const std::string& condition) {
    try {
      RunScript("assert(" + condition + ")");
      return true;
    } catch (const std::exception&) {
      return false;
    }
  }
  size_t CallsOf(std::string_view method) const { return std::ranges::count(mCalls, method); }

  const std::shared_ptr<ActivityStandIn> mActivity = ActivityStandIn::Install();
  const std::shared_ptr<SocialStandIn> mSocial = SocialStandIn::Install();
  std::vector<std::string> mEvents;
  std::vector<std::string> mCalls;
};

TEST_F(DesktopServices, ARewardedAdvertGoesFromItsRequestToTheReward) {
  Boot();
  RunScript(R"(
    statuses = {}
    Venrik.AdMobInstall(function(kind, status, amount) statuses[#statuses + 1] = { kind, status, amount } end)
    Venrik.AdMobReset("app", "banner", "interstitial", "video", 0)
    Venrik.AdMobRequestRewardBasedVideo()
  )");
  RunUntil([] { return ScriptHolds("#statuses > 0"); });
  // Leaves out what start-up and the request posted, so the exact list below covers the showing
  // alone.
  mEvents.clear();
  RunScript("Venrik.AdMobShowRewardBasedVideo()");
  RunUntilPosted("ADMOB_REWARD_GET");
  EXPECT_THAT(mEvents, ElementsAre("SCENE_VIDEOMUSIC_VERBOSE", "ADMOB_REWARD_GET"));
  // The single status is the one from the request, kind 2 with status 2. Showing the video and
  // earning the reward add no other.
  RunScript("assert(#statuses == 1 and statuses[1][1] == 2 and statuses[1][2] == 2)");
  EXPECT_EQ(CallsOf("AdmobShowReward"), 1U);
}

// What stands for the video speaks the player's language, as the game's own screens around it do.
TEST_F(DesktopServices, TheVideoIsAnnouncedInThePlayersLanguage) {
  Boot();
  RunScript(R"(
    Text.set_language("zh_cn")
    loaded = false
    Venrik.AdMobInstall(function() loaded = true end)
    Venrik.AdMobReset("app", "banner", "interstitial", "video", 0)
    Venrik.AdMobRequestRewardBasedVideo()
  )");
  // The callback sets loaded, so the video is shown only after the request has been answered.
  RunUntil([] { return ScriptHolds("loaded"); });
  RunScript("Venrik.AdMobShowRewardBasedVideo()");
  RunUntil([] { return !Notice::Showing().first.empty(); });
  EXPECT_THAT(Notice::Showing(), ::testing::Pair("奖励视频", "感谢观看！奖励马上就到。"));
}

TEST_F(DesktopServices, AFreePurchaseReachesTheScriptsAndTheJournal) {
  Boot();
  RunScript(R"(Venrik.BuyItem("gem_pack"))");
  RunUntilPosted("IAP_RST_OK");
  const std::string delivered = mEvents.back();
  // The parts are views into delivered, which therefore has to outlive them.
  const std::vector<std::string_view> parts = text::Split(delivered, "|");
  ASSERT_THAT(parts, ElementsAre("IAP_RST_OK", MatchesRegex("[-0-9a-f]{36}"),
                                 MatchesRegex("gem_pack .* [0-9]+ desktop")));
  // The receipt reads item, id, number, desktop. Its second word has to be the id that the event
  // also carries as an argument of its own.
  EXPECT_EQ(text::Split(parts[2], " ")[1], parts[1]);
  EXPECT_EQ(Notice::Showing().first, "Purchase complete");

  mEvents.clear();
  zq_gameware::CheckBill();
  // CheckBill posts the purchase again from the journal. The text from the first bar on is
  // compared, so the id and the receipt must be unchanged and only the event's name differs.
  EXPECT_THAT(mEvents, ElementsAre("IAP_RST_RESTORE" + delivered.substr(delivered.find('|'))));
  // The sample's scripts know no such item, so they leave it in the journal each time they hear of it.
  EXPECT_THAT(mLog.TakeProblems(), ElementsAre(HasSubstr("gives nothing"), HasSubstr("gives nothing")));
}

// The receipt names the item as the game's texts do, in the player's language, and keeps to the bottom of the
// screen, clear of the counters at the top that count the purchase.
TEST_F(DesktopServices, TheReceiptNamesTheItemInThePlayersLanguageBelowTheCounters) {
  Boot();
  // Buys one item and returns the title and text of its notice. The events are cleared first, or
  // the wait would end at once on the purchase before.
  const auto receipt = [this](std::string_view item) {
    mEvents.clear();
    RunScript(Format(R"(Venrik.BuyItem("{0}"))", item));
    RunUntilPosted("IAP_RST_OK");
    RunFrames(2);
    const Ref<SceneObject> card = scene::Find("DesktopNotices/Message/Card");
    // A negative y puts the card below its parent's origin. The card is tested first, so a missing
    // one fails the check instead of being dereferenced.
    EXPECT_TRUE(card && card->GetTransform().LocalPosition().y < 0.f) << item;
    return Notice::Showing();
  };
  EXPECT_THAT(receipt("gems_1"), ::testing::Pair("Purchase complete", "You got 100 gems, at no charge."));
  RunScript(R"(Text.set_language("zh_cn"))");
  EXPECT_THAT(receipt("pack_1"),
              ::testing::Pair("购买成功", "已获得礼包：200 宝石，每种道具各 1 个，无需付费。"));
  // An item that the game's texts do not name is named by its id.
  EXPECT_EQ(receipt("trinket").second, "已获得trinket，无需付费。");
  // The one problem logged is for trinket; the purchases of gems_1 and pack_1 log none.
  EXPECT_THAT(mLog.TakeProblems(), ElementsAre(HasSubstr("of trinket gives nothing")));
}

TEST_F(DesktopServices, TheGameClosingAClosedBannerGetsNoAnswer) {
  Boot();
  RunScript(R"(
    Venrik.AdMobReset("app", "banner", "interstitial", "video", 0)
    Venrik.AdMobRequestBanner()
  )");
  RunUntil(Notice::IsBannerShown);
  RunScript("Venrik.AdMobCloseBanner()");
  // Many more frames than one close needs, so that a close answering a close without end would
  // show in the count below.
  RunFrames(120);
  EXPECT_FALSE(Notice::IsBannerShown());
  EXPECT_EQ(CallsOf("AdmobCloseBanner"), 2U);  // The script's, and the bridge's answer to the close.
  EXPECT_THAT(mLog.TakeNotes(), Contains("HandleAdClosed event received"));

  RunScript("Venrik.AdMobRequestBanner()");
  RunUntil(Notice::IsBannerShown);
  // The script only requests banners, and the bridge shows each one once it has loaded: one show
  // for each of the two requests.
  EXPECT_EQ(CallsOf("AdmobShowBanner"), 2U);
}

TEST_F(DesktopServices, ThePlayerLogsInAsTheComputersOwnAndSharesByTheClipboard) {
  Boot();
  EXPECT_TRUE(mSocial->IsInitialized());
  EXPECT_TRUE(mSocial->mIsActive);

  RunScript("Venrik.FBLogin()");
  // The log-in is not answered within the script's call; the event comes in a later frame.
  EXPECT_THAT(mEvents, ::testing::Not(Contains(StartsWith("FB_LOGIN"))));
  RunUntilPosted("FB_LOGIN");
  EXPECT_THAT(mEvents, Contains("FB_LOGIN|desktop-" + device::UniqueId()));

  GameAppVers::mRouteCfg =
      std::make_shared<Json>(Json::parse(R"({"share_Android": "https://localhost/zambro"})"));
  // Delivers the line as a reply from the activity would arrive. The address set just above is the
  // one that the notice passes on.
  zq_gameware::SendMessage("iap_apple", iap::method_name, "share_rst 2");
  RunFrames(2);
  EXPECT_THAT(mLog.TakeNotes(), Contains(MatchesRegex("FB share ok\\. [0-9a-f]{32}")));
  EXPECT_EQ(Notice::Showing().second, "Pass it on: https://localhost/zambro");  // No window, so no clipboard.

  RunScript("Venrik.MyShare()");
  EXPECT_EQ(CallsOf("startActivity"), 1U);
  // The notice for the share is looked for after two frames, not straight after the call.
  RunFrames(2);
  EXPECT_EQ(Notice::Showing().first, MBLocalization::Text("text_app.SHARE-TITLE"));
}

}  // namespace
}  // namespace zambro::test
