#include "services/ads/ads.h"

#include <gmock/gmock.h>

#include "core/app/game_global.h"
#include "core/zq/gameware.h"
#include "platform/device/activity.h"
#include "platform/scene/scene_object.h"
#include "platform/text/format.h"
#include "services/native/plugin_bridge.h"
#include "support/game_test.h"

namespace zambro::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Plays the activity: it answers "npa" with `mNpaAnswer`, and writes down every other call.
class Ads : public GameTest {
 protected:
  Ads() {
    activity::SetHandler([this](std::string_view method, const activity::Arguments& arguments) {
      if (method == "cmd_google")
        return arguments.at(0) == activity::Value("npa") ? mNpaAnswer : activity::Value();
      std::string call(method);
      for (const activity::Value& argument : arguments) {
        call += " " + (std::holds_alternative<int32_t>(argument) ? std::to_string(std::get<int32_t>(argument))
                                                                 : std::get<std::string>(argument));
      }
      mCalls.push_back(call);
      if (method == "AdmobCloseBanner") mNotesAtTheClose = mLog.TakeNotes();
      return activity::Value();
    });
  }
  ~Ads() override {
    activity::SetHandler(nullptr);
    GameGlobal::TestADS = 0;
  }

  static void Reply(std::string_view text) { zq_gameware::SendMessage("iap_apple", iap::method_name, text); }

  activity::Value mNpaAnswer;
  std::vector<std::string> mCalls;
  std::vector<std::string> mNotesAtTheClose;
};

TEST_F(Ads, EachRequestAsksForNonPersonalisedAdsAndTakesTheSampleIdsInTestMode) {
  Boot();
  RunScript(R"(Venrik.AdMobReset("app", "banner", "interstitial", "video", 1))");
  EXPECT_THAT(mCalls, Contains("AdmobInit sample-app 3"));

  struct Case {
    int32_t testMode;
    activity::Value npaAnswer;
    std::vector<std::string> calls;
    std::string interstitialLine;
  };
  const std::vector<Case> cases = {
      {0,
       1,
       {"AdmobRequestBanner banner 1", "AdmobRequestInters interstitial 1", "AdmobRequestReward video 1"},
       "admob testmode: 0, intersid: interstitial, npa: 1"},
      {2,
       2,
       {"AdmobRequestBanner sample-banner 0", "AdmobRequestInters sample-interstitial 0",
        "AdmobRequestReward sample-rewarded 0"},
       "admob testmode: 2, intersid: sample-interstitial, npa: 0"},
      {0,
       activity::Value(),
       {"AdmobRequestBanner banner 0", "AdmobRequestInters interstitial 0", "AdmobRequestReward video 0"},
       "admob testmode: 0, intersid: interstitial, npa: 0"},
  };
  for (const Case& c : cases) {
    mCalls.clear();
    mLog.TakeNotes();
    mNpaAnswer = c.npaAnswer;
    RunScript(Format(R"(
      Venrik.CONST.SetTestADS({0})
      Venrik.AdMobRequestBanner() Venrik.AdMobRequestInterstitial() Venrik.AdMobRequestRewardBasedVideo())",
                     c.testMode));
    EXPECT_EQ(mCalls, c.calls);
    EXPECT_THAT(mLog.TakeNotes(), Contains(c.interstitialLine));
  }
}

TEST_F(Ads, RepliesReachTheirHandlerOnlyOnceTheComponentIsThere) {
  Boot();
  if (const Ref<GoogleMobileAdsComponent> ads = GoogleAdMobMgr::FindAds()) ads->Destroy();
  RunFrames();
  ASSERT_FALSE(GoogleAdMobMgr::FindAds());
  mLog.TakeNotes();
  Reply("admob_inters onAdLoaded");
  EXPECT_THAT(mLog.TakeNotes(), ElementsAre("admob_inters notfoundobj"));

  RunScript("Venrik.AdMobInstall()");
  mLog.TakeNotes();
  Reply("admob_banner onAdFound");
  Reply("admob_reward onRewardedVideoAdFailedToLoad 3 no fill");
  Reply("admob_reward onRewardedVideoAdFailedToLoad");
  Reply("admob_banner onAdFailedToLoad 3 no fill");
  EXPECT_THAT(mLog.TakeNotes(),
              ElementsAre("admob_banner unknown onAdFound",
                          "HandleRewardBasedVideoFailedToLoad event received with message: 3no fill",
                          "HandleFailedToReceiveAd event received with message: 3 no fill"));

  // The banner is closed before its handler hears of it.
  mCalls.clear();
  Reply("admob_banner onAdClosed");
  EXPECT_THAT(mCalls, ElementsAre("AdmobCloseBanner"));
  EXPECT_THAT(mNotesAtTheClose, IsEmpty());
  EXPECT_THAT(mLog.TakeNotes(), ElementsAre("HandleAdClosed event received"));
}

// Only a decimal amount replaces the reward's; the statuses that the script hears carry the amount in force.
TEST_F(Ads, ARewardIsReadOnlyFromADecimalAmount) {
  Boot();
  RunScript(R"(
    amounts = {}
    Venrik.AdMobInstall(function(kind, status, amount) amounts[#amounts + 1] = amount end))");
  struct Case {
    std::string_view amount;
    int32_t held;
  };
  int32_t status = 10;  // None that the sample's scripts set.
  for (const Case& c : {Case{"7", 7}, Case{"2.5", 7}, Case{"12x", 7}, Case{"99999999999", 7}, Case{"-3", -3},
                        Case{"+25", 25}, Case{"0", 0}}) {
    Reply("admob_reward onRewarded gems " + std::string(c.amount));
    RunScript(Format("Venrik.AdMobSetStatus(2, {0})", ++status));
    RunFrames();
    RunScript(Format("assert(amounts[#amounts] == {0}, tostring(amounts[#amounts]))", c.held));
  }
}

// Once the ads' owner is gone every script function fails with the same text, but the look-up of the owner.
TEST_F(Ads, WithoutTheOwnerEveryFunctionButItsLookUpFails) {
  Boot();
  GoogleAdMobMgr::GetGameObject()->Destroy();
  RunFrames();
  mCalls.clear();
  RunScript(R"(
    assert(Venrik.AdMobGetInstance() == nil)
    for _, name in ipairs({ "AdMobInstall", "AdMobReset", "AdMobRequestBanner", "AdMobShowRewardBasedVideo",
                            "AdMobSetStatus", "AdMobClearReward", "AdMobStatic" }) do
      local ok, message = pcall(Venrik[name], 0, 0)
      assert(not ok and message == "bad google admob mgr instance", name .. ": " .. tostring(message))
    end)");
  EXPECT_THAT(mCalls, IsEmpty());
}

}  // namespace
}  // namespace zambro::test
