// The upgrade of a building, from its payment to the events at its end, and what happens when the tribe, the
// building or the scripts change things while it runs.
#include <gmock/gmock.h>

#include "core/save/game_save.h"
#include "meta/tribes/tribe_manager.h"
#include "meta/tribes/tribe_test.h"
#include "platform/input/collider.h"
#include "platform/scene/scene_object.h"
#include "platform/text/format.h"
#include "support/table_rows.h"
#include "ui/frames/frame_registry.h"
#include "ui/widgets/lazy_texture.h"

namespace zambro::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// From the upgrade: a frame, the delay and two scalings.
constexpr float kUpgradeSeconds = 1.5f;

// Adds the save, a look at whether a building can be clicked, and an observer that lets a test act
// from inside a posted event.
class TribeUpgrade : public TribeTest {
 protected:
  static GameSave& Save() { return GameSave::GetInstance(); }
  bool IsClickable(int building) const { return Holder(building)->GetComponent<BoxCollider>()->IsEnabled(); }

  // Answers the first post of that event as a script would.
  void OnEvent(std::string name, std::function<void()> answer) {
    // This replaces the observer of the base fixture, so it has to record the events itself. The
    // event is recorded before the answer runs, which keeps the order right when the answer posts
    // events of its own.
    M5UI2DParent::mObserver = [this, name = std::move(name), answer = std::move(answer)](
                                  std::string_view event, M5UI2DParent::EventArgs args) mutable {
      std::string& text = mEvents.emplace_back(event);
      for (const Variant& argument : args) text += " " + ToString(argument);
      // The answer is emptied before it is called, so the same event posted again, even from
      // within the answer, does not run it twice.
      if (event == name && answer) std::exchange(answer, nullptr)();
    };
  }

  static void ExpectTheUpgradeLogged(const std::vector<AnalyticsEvent>& events) {
    // The check must be an ASSERT, which leaves the function, because the lines below read the
    // first element.
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].name, "BuildUpgrade");
    EXPECT_THAT(events[0].parameters, ElementsAre(AnalyticsEvent::Parameter{"id", "0"}));
  }
};

TEST_F(TribeUpgrade, AFirstBuildIsPaidShownAndLeavesItsGemWaiting) {
  const Ref<TribeCtrl> tribe = Create();
  Save().mUserBrickCount = 100;
  tribe->BuildUpgrade(110101);
  // Level 110101 costs 30, so 100 bricks become 70. Everything up to the first RunSeconds is
  // checked before a frame has passed: payment, event, new id and gem are there at once, and only
  // the looks follow later.
  EXPECT_EQ(Save().mUserBrickCount, 70);
  // 1001 is the new value of the building, level 1 with a waiting gem, in the same form as the
  // progress text.
  EXPECT_THAT(TakeEvents(), ElementsAre("TRIBE_BUILDING_COMPLETE 110100 1001"));
  EXPECT_EQ(IdOf(110100), 110101);
  EXPECT_EQ(GemOf(110100), 1);
  EXPECT_FALSE(IsClickable(110100));
  EXPECT_FALSE(Pivot(110100)->IsActiveSelf());
  EXPECT_EQ(PictureOf(110100), "tribes/110101") << "the first level's picture, faint";
  EXPECT_EQ(Scroll()->Find("EffectCtrl")->ChildCount(), 1);

  RunSeconds(kUpgradeSeconds);
  EXPECT_THAT(TakeEvents(), ElementsAre("TRIBE_BUILDING_BONUS 110101"));
  ExpectTheUpgradeLogged(TakeAnalytics());
  EXPECT_EQ(Holder(110100)->GetComponent<NGUILazyTexture>()->GetAlpha(), 1.f);
  EXPECT_EQ(Holder(110100)->GetTransform().LocalScale(), Vec3(1.f));
  EXPECT_TRUE(IsClickable(110100));
  EXPECT_EQ(GemOf(110100), 0);
  ASSERT_TRUE(Bubble(110100));
  EXPECT_EQ(Bubble(110100)->GetTransform().Position(), Pivot(110100)->GetTransform().Position());
  EXPECT_EQ(Scroll()->Find("EffectCtrl")->ChildCount(), 2) << "the level-up smoke";
  RunSeconds(2.f);
  EXPECT_EQ(Scroll()->Find("EffectCtrl")->ChildCount(), 0);
}

// The cost is 30 and only 10 bricks are there. The upgrade is not refused, and the count stops at
// 0 instead of going to -20.
TEST_F(TribeUpgrade, ThePaymentLeavesNoFewerThanNoBricks) {
  Save().mUserBrickCount = 10;
  Create()->BuildUpgrade(110101);
  EXPECT_EQ(Save().mUserBrickCount, 0);
}

TEST_F(TribeUpgrade, TheLastUpgradeNamesTheNextOpenTribe) {
  for (const auto& [status, next] : {std::pair{1, 120}, {0, 110}}) {
    // The table is cut just before the row of tribe 120 and gets a new row with the status of this
    // round. With status 1 the last event names 120, with status 0 it names 110, the tribe itself.
    LoadTable("tribe_list",
              Format("{0}120\t\t\t120100-2\t0\t{1}\n", kTribeList.substr(0, kTribeList.find("120")), status));
    // The tutorial is on only in the second round, so one loop covers the end of a tribe with and
    // without the tutorial's event.
    Save().mTutorialMode = status == 0;
    // The other three buildings are at their highest level and 110100 is at 2 of 3, so this one
    // upgrade completes the tribe.
    Create(R"({"110100": 2, "110200": 2, "110300": 1, "110400": 1})")->BuildUpgrade(110103);
    RunSeconds(kUpgradeSeconds);
    std::vector<std::string> expected{"TRIBE_BUILDING_COMPLETE 110100 1003", "TRIBE_BUILDING_BONUS 110103"};
    if (Save().mTutorialMode) expected.emplace_back("TUTORIAL_BUILDING_COMPLETE");
    expected.push_back(Format("TRIBE_SCENE_COMPLETE {0}", next));
    EXPECT_EQ(TakeEvents(), expected);
    TribeManager::CacheTribe();
  }
}

TEST_F(TribeUpgrade, LeavingTheTribeOnlyLogsTheUpgradeAndFreesTheBuilding) {
  const Ref<TribeCtrl> tribe = Create();
  tribe->BuildUpgrade(110101);
  // The holder is fetched while the tribe is still current, since Holder() has nothing to search
  // once the tribe is handed back.
  const Ref<SceneObject> holder = Holder(110100);
  TakeEvents();
  TribeManager::CacheTribe();
  RunSeconds(kUpgradeSeconds);
  EXPECT_THAT(TakeEvents(), IsEmpty());
  ExpectTheUpgradeLogged(TakeAnalytics());
  // The collider was disabled for the upgrade and must come back on although the tribe has left,
  // or the building could not be clicked later.
  EXPECT_TRUE(holder->GetComponent<BoxCollider>()->IsEnabled());
}

TEST_F(TribeUpgrade, AnotherTribeOnScreenHearsNothingOfTheUpgrade) {
  const Ref<TribeCtrl> first = Create(R"({"110100": 2, "110200": 2, "110300": 1, "110400": 1})");
  first->BuildUpgrade(110103);
  const Ref<TribeCtrl> second = Create(R"({"110100": 3, "110200": 2, "110300": 1, "110400": 1})");
  // The first tribe was not handed back, so the second has to be another object. Were they the
  // same, the test would show nothing about a change of tribes.
  ASSERT_NE(second, first);
  RunSeconds(kUpgradeSeconds);
  EXPECT_THAT(TakeEvents(), ElementsAre("TRIBE_BUILDING_COMPLETE 110100 1003"));
  ExpectTheUpgradeLogged(TakeAnalytics());
}

TEST_F(TribeUpgrade, ABuildingDestroyedWhileItAnimatesEndsTheUpgradeQuietly) {
  Create()->BuildUpgrade(110101);
  TakeEvents();
  // After 1.1 of the 1.5 seconds the holder goes while the upgrade is still running. The bonus
  // event and the log entry each come exactly once all the same.
  RunSeconds(1.1f);
  Holder(110100)->Destroy();
  RunSeconds(kUpgradeSeconds);
  ExpectTheUpgradeLogged(TakeAnalytics());
  EXPECT_THAT(TakeEvents(), ElementsAre("TRIBE_BUILDING_BONUS 110101"));
}

TEST_F(TribeUpgrade, AScriptThatAnswersInMidStepIsMetWithoutAFault) {
  Create(R"({"110100": 2, "110200": 2, "110300": 1, "110400": 1})");
  // The holder is destroyed from inside BuildUpgrade, as the event is posted before any animation
  // starts. Neither the bonus event nor the log entry follows.
  OnEvent("TRIBE_BUILDING_COMPLETE", [this] { Holder(110100)->Destroy(); });
  TribeManager::GetTribeCtrl()->BuildUpgrade(110103);
  RunSeconds(kUpgradeSeconds);
  EXPECT_THAT(TakeEvents(), ElementsAre("TRIBE_BUILDING_COMPLETE 110100 1003"));
  EXPECT_THAT(TakeAnalytics(), IsEmpty()) << "nothing was left to animate";

  Create(R"({"110100": 2, "110200": 2, "110300": 1, "110400": 1})");
  // The tribe is handed back from inside the bonus event. All buildings are at their highest level
  // by then, yet TRIBE_SCENE_COMPLETE must not follow, so the current tribe has to be looked at
  // again after the post.
  OnEvent("TRIBE_BUILDING_BONUS", [] { TribeManager::CacheTribe(); });
  TribeManager::GetTribeCtrl()->BuildUpgrade(110103);
  RunSeconds(kUpgradeSeconds);
  EXPECT_THAT(TakeEvents(), ElementsAre("TRIBE_BUILDING_COMPLETE 110100 1003", "TRIBE_BUILDING_BONUS 110103"))
      << "the tribe that was complete has gone";
}

}  // namespace
}  // namespace zambro::test
