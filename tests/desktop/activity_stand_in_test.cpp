#include "desktop/activity_stand_in.h"

#include <gmock/gmock.h>

#include "desktop/notice.h"
#include "platform/device/clock.h"
#include "platform/device/files.h"
#include "platform/device/folders.h"
#include "platform/device/system.h"
#include "platform/scene/scene_object.h"
#include "support/engine_test.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace zambro::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;

// Labels a case in the failure trace by its first argument. A value that is neither text nor a
// number gives an empty label.
std::string Describe(const activity::Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<int32_t>(&value)) return std::to_string(*number);
  return "";
}

constexpr std::string_view kGuid = "[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}";

// Stands where the plugin bridge would: it hears the replies, and makes its calls in the frames' updates.
class Phone final : public Component {
  ZAMBRO_TYPE(Phone, Component)

 public:
  struct Heard {
    int32_t frame = 0;
    std::string text;
  };

  std::vector<std::string> TakeTexts() {
    std::vector<std::string> texts;
    // The exchange empties mHeard before the loop starts, and the loop keeps the old list alive
    // until it ends. The frame numbers are lost here, so a test that needs them reads mHeard
    // first.
    for (const Heard& heard : std::exchange(mHeard, {})) texts.push_back(heard.text);
    return texts;
  }

  std::function<void()> mCallInNextFrame;
  std::vector<Heard> mHeard;

 private:
  void OnFrame() override {
    // The function is taken out before it runs, so it runs once and may itself set the next one.
    if (mCallInNextFrame) std::exchange(mCallInNextFrame, nullptr)();
  }
  void OnMessage(std::string_view name, const std::string& argument) override {
    // Messages by another name are dropped. "Reply" has to match the second argument of
    // init_google in the fixture.
    if (name == "Reply") mHeard.push_back({clocks::FrameCount(), argument});
  }
};

class DesktopActivity : public EngineTest {
 protected:
  DesktopActivity() {
    Call("init_google", {"Phone", "Reply"});
    RunFrames(2);
    mPhone->TakeTexts();
  }
  ~DesktopActivity() override { activity::SetHandler(nullptr); }

  static activity::Value Call(std::string_view method, const activity::Arguments& arguments = {}) {
    return activity::Call(method, arguments);
  }
  static activity::Value Command(const std::string& command, const std::string& parameter = "") {
    return Call("cmd_google", {command, parameter});
  }

  TempDataDir mDataDir;
  LogCapture mLog;
  const std::shared_ptr<ActivityStandIn> mActivity = ActivityStandIn::Install();
  const Ref<Phone> mPhone = SceneObject::Create("Phone")->AddComponent<Phone>();
};

TEST_F(DesktopActivity, RepliesInALaterFrameInTheFormatOfEachKind) {
  struct Case {
    std::string_view method;
    activity::Arguments arguments;
    // MatchesRegex has to match the whole reply, so extra text at either end fails. An empty list
    // means that no reply may come at all.
    std::vector<std::string> replies;  // Patterns.
  };
  const std::string id = device::UniqueId();
  const std::vector<Case> cases{
      {"init_google", {"Phone", "Reply"}, {"uuid " + id}},
      {"cmd_google", {"login", ""}, {"uuid " + id}},
      {"cmd_google", {"switch", ""}, {"uuid " + id}},
      {"cmd_google", {"buy", "gem_pack 0 0"}, {Format("buy_rst gem_pack {0} [0-9]+ desktop", kGuid)}},
      {"cmd_google", {"buy", "two words 0 0"}, {"buy_err There is no item \"two words\" in the store\\."}},
      {"cmd_google", {"buy", " 0 0"}, {"buy_err .*"}},
      {"cmd_google", {"restore", ""}, {"buy_restore 0"}},
      {"cmd_google", {"getDebug", ""}, {"debug 0"}},
      {"CheckForConsent", {}, {"eea 0"}},
      {"AdmobRequestBanner", {"unit", 1}, {"admob_banner onAdLoaded"}},
      {"AdmobRequestInters", {"unit", 1}, {"admob_inters onAdLoaded"}},
      {"AdmobRequestReward", {"unit", 0}, {"admob_reward onRewardedVideoAdLoaded"}},
      {"AdmobRequestReward", {"", 0}, {"admob_reward onRewardedVideoAdFailedToLoad 1 .*"}},
      {"AdmobCloseBanner", {}, {}},  // Nothing shows.
      {"AdmobInit", {"app", 3}, {}},
      {"ShowGDPR", {}, {}},
      {"FB_logAdImpressionEvent", {"GemAdward"}, {}},
      {"cmd_google", {"shop", "a-guid"}, {}},
      {"cmd_google", {"cancelalert", ""}, {}},
      {"cmd_google", {"switchAccount", ""}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " " + (c.arguments.empty() ? "" : Describe(c.arguments[0])));
    int32_t asked = 0;
    // The call is made inside a frame's update, so that asked holds the frame of the call and a
    // reply in that same frame fails the check below. The captured references stay valid, as the
    // function runs within RunSeconds.
    mPhone->mCallInNextFrame = [&] {
      asked = clocks::FrameCount();
      Call(c.method, c.arguments);
    };
    RunSeconds(1.f);
    std::vector<::testing::Matcher<std::string>> expected;
    for (const std::string& reply : c.replies) expected.push_back(MatchesRegex(reply));
    for (const Phone::Heard& heard : mPhone->mHeard) EXPECT_GT(heard.frame, asked);
    EXPECT_THAT(mPhone->TakeTexts(), ::testing::ElementsAreArray(expected));
  }
  // Of all the cases above, the impression event alone leaves a report: the method, a space and
  // its argument.
  EXPECT_THAT(mActivity->mReports, ElementsAre("FB_logAdImpressionEvent GemAdward"));
}

TEST_F(DesktopActivity, AnswersTheQuestionsAtOnce) {
  const std::string id = activity::CallForText("GetUniquePsuedoID");
  EXPECT_THAT(id, MatchesRegex("[0-9a-f]{32}"));
  EXPECT_EQ(activity::CallForText("GetUniquePsuedoID"), id);
  EXPECT_EQ(activity::CallForText("GetGAID"), "");
  EXPECT_EQ(Command("npa"), activity::Value(1));
  EXPECT_EQ(Command("isCN"), activity::Value(0));
  // Of the two Chinese scripts, only the simplified one counts for isCN.
  device::GetProfile().language = SystemLanguage::ChineseSimplified;
  EXPECT_EQ(Command("isCN"), activity::Value(1));
  device::GetProfile().language = SystemLanguage::ChineseTraditional;
  EXPECT_EQ(Command("isCN"), activity::Value(0));
  EXPECT_EQ(Call("AdmobShowReward"), activity::Value());
}

TEST_F(DesktopActivity, VideoAdvertsPlayAsAnAdNetworkWould) {
  Call("AdmobRequestReward", {"unit", 0});
  Call("AdmobRequestInters", {"unit", 0});
  RunSeconds(1.f);
  // Drops the two loaded replies, so that the next check sees the playing alone.
  mPhone->TakeTexts();

  Call("AdmobShowReward");
  // Refused while the rewarded video plays, but the loaded interstitial is kept: the same call
  // below plays it.
  Call("AdmobShowInters");  // One video at a time.
  RunSeconds(1.f);
  EXPECT_EQ(Notice::Showing().first, "Rewarded video");
  RunSeconds(2.f);
  EXPECT_THAT(mPhone->TakeTexts(),
              ElementsAre("admob_reward onRewardedVideoAdOpened", "admob_reward onRewardedVideoStarted",
                          "admob_reward onRewardedVideoCompleted", "admob_reward onRewarded coins 10",
                          "admob_reward onRewardedVideoAdClosed"));
  Call("AdmobShowReward");  // It was used up.
  Call("AdmobShowInters");
  RunSeconds(3.f);
  EXPECT_THAT(mPhone->TakeTexts(), ElementsAre("admob_inters onAdOpened", "admob_inters onAdClosed"));
  EXPECT_EQ(Notice::Showing().first, "");
}

TEST_F(DesktopActivity, OnlyABannerThatShowsCanClose) {
  Call("AdmobShowBanner");  // None has loaded.
  Call("AdmobRequestBanner", {"unit", 0});
  RunSeconds(1.f);
  Call("AdmobShowBanner");
  Call("AdmobShowBanner");
  RunFrames(2);
  EXPECT_TRUE(Notice::IsBannerShown());
  Call("AdmobCloseBanner");
  // A second show or close changes nothing, so the list below has one opened and one closed.
  Call("AdmobCloseBanner");
  RunFrames(2);
  EXPECT_FALSE(Notice::IsBannerShown());
  EXPECT_THAT(mPhone->TakeTexts(),
              ElementsAre("admob_banner onAdLoaded", "admob_banner onAdOpened", "admob_banner onAdClosed"));
}

TEST_F(DesktopActivity, CopiesPicturesIntoTheGalleryByNameAlone) {
  // The name holds a space, a semicolon and a command substitution. A shell given it would run
  // touch and leave a file x.
  const std::string picture = folders::Persistent() + "/shot; $(touch x).png";
  files::WriteSafely(picture, "picture");
  Call("save_into_gallery", {picture});
  Call("save_into_gallery", {picture});
  // The second copy gets -2 before its extension instead of replacing the first. It is listed
  // first because '-' sorts before '.'.
  EXPECT_THAT(files::ListAllFiles(folders::Persistent() + "/gallery"),
              ElementsAre("shot; $(touch x)-2.png", "shot; $(touch x).png"));
  EXPECT_EQ(files::Read(folders::Persistent() + "/gallery/shot; $(touch x)-2.png"), "picture");
  EXPECT_FALSE(files::Exists("x"));

  Call("save_into_gallery", {folders::Persistent() + "/missing.png"});
  EXPECT_EQ(Notice::Showing().first, "Picture not saved");
  EXPECT_EQ(mLog.TakeErrors().size(), 1U);
}

TEST_F(DesktopActivity, RemindsWhileTheGameRunsUnlessCancelled) {
  // The number before the first space is the delay in seconds and the rest is the text, so this
  // one is due by 2.1 seconds.
  Command("alert", "2 Your lucky spin is ready");
  Command("alert", "0 never");
  RunSeconds(2.1f);
  EXPECT_THAT(Notice::Showing(), ::testing::Pair("Reminder", "Your lucky spin is ready"));
  RunSeconds(3.f);
  Command("alert", "1 cancelled");
  Command("cancelalert");
  // Runs past the one second after which the cancelled reminder would have come.
  RunSeconds(2.f);
  EXPECT_EQ(Notice::Showing().first, "");
}

}  // namespace
}  // namespace zambro::test
