#include "services/analytics/analytics.h"

#include <gmock/gmock.h>

#include "core/zq/gameware.h"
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
      R"(Venrik.Firebase_LogEvent("Buy", [[{"z":"a\"b","n":-3,"f":1.50,"o":{"x":[1]},"t":true,"a":null,)"
      R"("m":-0,"e":1E+2,"u":18446744073709551615}]]))");
  GoogleFirebaseMgr::LogEvent("Plain", "{}");

  const AnalyticsEvent bought{"Buy",
                              {{"z", "a\"b"},
                               {"n", "-3"},
                               {"f", "1.50"},
                               {"o", ""},
                               {"t", "true"},
                               {"a", "null"},
                               {"m", "-0"},
                               {"e", "1E+2"},
                               {"u", "18446744073709551615"}}};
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

// The check may take its time. Until it answers events are dropped, and the user id is the device id of the
// moment it answers, which the native part's replies may have changed meanwhile.
TEST_F(Analytics, ReadiesOnlyOnceTheCheckAnswersAndWithTheIdOfThatMoment) {
  class SlowClient final : public AnalyticsClient {
   public:
    void CheckDependencies(std::function<void(DependencyStatus)> onChecked) override {
      mOnChecked = std::move(onChecked);
    }
    void EnableCollection() override {}
    void SetUserProperty(std::string_view /*name*/, std::string_view /*value*/) override {}
    void SetUserId(std::string_view id) override { mUserId = id; }
    void SetSessionTimeout(std::chrono::minutes /*timeout*/) override {}
    void LogEvent(AnalyticsEvent event) override { mEvents.push_back(std::move(event)); }

    std::function<void(DependencyStatus)> mOnChecked;
    std::string mUserId;
    std::vector<AnalyticsEvent> mEvents;
  };
  const auto client = std::make_shared<SlowClient>();
  GoogleFirebaseMgr::mClient = client;
  Boot();
  ASSERT_TRUE(client->mOnChecked);
  GoogleFirebaseMgr::LogEvent("UseItem", R"({"id":"1"})");
  EXPECT_THAT(mLog.TakeWarnings(), ElementsAre("GoogleFirebaseMgr not init ."));

  zq_gameware::SendMessage("iap_apple", iap::method_name, "uuid phone-3");
  client->mOnChecked(DependencyStatus::Available);
  EXPECT_EQ(client->mUserId, "phone-3");
  GoogleFirebaseMgr::LogEvent("UseItem", R"({"id":"2"})");
  EXPECT_THAT(client->mEvents, ElementsAre(AnalyticsEvent{"UseItem", {{"id", "2"}}}));
}

}  // namespace
}  // namespace zambro::test
