#include "services/analytics/analytics.h"

#include <thread>

#include <gmock/gmock.h>

#include "desktop/analytics_stand_in.h"
#include "platform/device/activity.h"
#include "services/native/plugin_bridge.h"
#include "support/game_test.h"

namespace zambro::test {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::StartsWith;

class Analytics : public GameTest {
 protected:
  // Each report is its method and its argument.
  void RecordReports() {
    activity::SetHandler([this](std::string_view method, const activity::Arguments& arguments) {
      mReports.push_back(std::string(method) + " " + std::get<std::string>(arguments.at(0)));
      return activity::Value();
    });
  }
  ~Analytics() override { activity::SetHandler(nullptr); }

  const std::shared_ptr<AnalyticsStandIn> mClient = AnalyticsStandIn::Install();
  std::vector<std::string> mReports;
};

TEST_F(Analytics, MembersBecomeTextsAsWrittenAndInOrder) {
  Boot();
  RunScript(
      R"(Venrik.Firebase_LogEvent("Buy", [[{"z":"a\"b","n":-3,"f":1.50,"o":{"x":[1]},"t":true,"a":null}]]))");
  GoogleFirebaseMgr::LogEvent("Plain", "{}");

  const AnalyticsEvent bought{
      "Buy", {{"z", "a\"b"}, {"n", "-3"}, {"f", "1.50"}, {"o", ""}, {"t", "true"}, {"a", "null"}}};
  EXPECT_THAT(mClient->mEvents, ElementsAre(bought, AnalyticsEvent{"Plain", {}}));
  EXPECT_EQ(mClient->mUser["sign_up_method"], "Android");
  EXPECT_EQ(mClient->mSessionTimeout, std::chrono::minutes(30));
}

TEST_F(Analytics, AnythingButAnObjectIsDroppedAndOnlyBadJsonIsLogged) {
  Boot();
  RecordReports();
  for (const char* json : {"", "7", R"([{"a":1}])", R"({"a":1)"}) GoogleFirebaseMgr::LogEvent("Adward", json);

  EXPECT_THAT(mLog.TakeErrors(), ElementsAre(StartsWith("Bad json str: ")));
  EXPECT_THAT(mClient->mEvents, IsEmpty());
  EXPECT_THAT(mReports, IsEmpty());
}

TEST_F(Analytics, AdvertsAndLevelsAreAlsoReportedToTheActivity) {
  Boot();
  RecordReports();
  GoogleFirebaseMgr::LogEvent("GemAdwardSeen", "{}");
  GoogleFirebaseMgr::LogEvent("adward", "{}");
  RunScript("Venrik.FirebaseEventLevelUp(12, 'mage')");

  EXPECT_THAT(mReports, ElementsAre("FB_logAdImpressionEvent GemAdwardSeen", "FB_logAchieveLevelEvent 12"));
  ASSERT_THAT(mClient->mEvents, SizeIs(3));
  EXPECT_EQ(mClient->mEvents.back(), (AnalyticsEvent{"level_up", {{"level", 12}, {"character", "mage"}}}));
}

TEST_F(Analytics, StaysOffWhenTheClientIsNotAvailable) {
  GoogleFirebaseMgr::mClient = nullptr;
  Boot();
  EXPECT_THAT(mLog.TakeErrors(),
              ElementsAre("Could not resolve all Firebase dependencies: UnavailableOther"));

  RecordReports();
  GoogleFirebaseMgr::LogEvent("Adward", "{}");
  GoogleFirebaseMgr::EventLevelUp(1, "");
  EXPECT_THAT(mLog.TakeWarnings(), ::testing::AllOf(SizeIs(2), Each("GoogleFirebaseMgr not init .")));
  EXPECT_THAT(mReports, IsEmpty());
}

// The readying reads the device id, which replies of the native part rewrite on the main thread, so it runs
// there too: in the manager's first frame, with the id of that moment.
TEST_F(Analytics, ReadiesOnTheMainThreadWithTheIdOfThatFrame) {
  class WatchedClient final : public AnalyticsClient {
   public:
    DependencyStatus CheckDependencies() override {
      mThreads.push_back(std::this_thread::get_id());
      return DependencyStatus::Available;
    }
    void EnableCollection() override { mThreads.push_back(std::this_thread::get_id()); }
    void SetUserProperty(std::string_view /*name*/, std::string_view /*value*/) override {}
    void SetUserId(std::string_view id) override {
      mThreads.push_back(std::this_thread::get_id());
      mUserId = id;
      mIdOfTheBridge = iap::device_id;
    }
    void SetSessionTimeout(std::chrono::minutes /*timeout*/) override {}
    void LogEvent(AnalyticsEvent event) override { mEvents.push_back(std::move(event)); }

    std::vector<std::thread::id> mThreads;
    std::string mUserId, mIdOfTheBridge;
    std::vector<AnalyticsEvent> mEvents;
  };
  const auto client = std::make_shared<WatchedClient>();
  GoogleFirebaseMgr::mClient = client;
  Boot();
  EXPECT_THAT(client->mThreads, ::testing::AllOf(SizeIs(3), Each(std::this_thread::get_id())));
  EXPECT_EQ(client->mUserId, client->mIdOfTheBridge);
  GoogleFirebaseMgr::LogEvent("UseItem", R"({"id":"2"})");
  EXPECT_THAT(client->mEvents, ElementsAre(AnalyticsEvent{"UseItem", {{"id", "2"}}}));
}

}  // namespace
}  // namespace zambro::test
