// A tribe laid out from the player's progress: pictures, bubbles, clicks, the drag limits and the
// completion tests.
#include <gmock/gmock.h>

#include "board_view/effects/trail_particle_player.h"
#include "core/save/game_save.h"
#include "meta/tribes/tribe_manager.h"
#include "meta/tribes/tribe_test.h"
#include "platform/input/collider.h"
#include "platform/widgets/event_listener.h"
#include "ui/script_api/tag_components.h"
#include "ui/scroll/scroll_objects.h"
#include "ui/widgets/lazy_texture.h"

namespace zambro::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using TribeLayout = TribeTest;

// The ids are copied into a vector because the handle to the shared list ends with this function.
std::vector<int32_t> IdsOf(TribeCtrlBase& tribe) {
  const SharedList<int32_t>::Handle ids = SharedList<int32_t>::GetList();
  tribe.GetIDsList(*ids);
  return {ids->begin(), ids->end()};
}

TEST_F(TribeLayout, EachBuildingShowsItsLevelItsGemAndWhetherItIsBuilt) {
  // The thousands are the gem and the rest the level, so 2002 gives building 110100 the level id
  // 110102 and gem 2. A building at level 0 keeps its plain id, as 110300 does, and so does
  // 110400, which the progress leaves out.
  const Ref<TribeCtrl> tribe = Create(R"({"110100": 2002, "110200": 1, "110300": 0})");
  ASSERT_TRUE(tribe);
  EXPECT_THAT(IdsOf(*tribe), ElementsAre(110102, 110201, 110300, 110400));

  EXPECT_EQ(PictureOf(110100), "tribes/110102");
  EXPECT_EQ(GemOf(110100), 2);
  EXPECT_FALSE(Pivot(110100)->IsActiveSelf());
  ASSERT_TRUE(Bubble(110100));
  EXPECT_TRUE(Bubble(110100)->IsActiveSelf());
  EXPECT_EQ(Bubble(110100)->GetTransform().Position(), Pivot(110100)->GetTransform().Position());
  EXPECT_FALSE(Bubble(110200));

  // An unbuilt building shows the picture of its first level at half alpha, and its pivot stays
  // active. The width 102 is the 100 + 2 * 1 of a level 1 picture, which shows that the size was
  // taken from the texture.
  const auto picture = Holder(110300)->GetComponent<NGUILazyTexture>();
  EXPECT_EQ(picture->fileUri(), "tribes/110301");
  EXPECT_EQ(picture->GetAlpha(), 0.5f);
  EXPECT_EQ(picture->Width(), 102);
  EXPECT_TRUE(Pivot(110300)->IsActiveSelf());
  EXPECT_EQ(Holder(110300)->GetComponent<BuildIdComponent>()->mScrollCtrl, Scroll());
}

// Both clicks go to the same holder. The first uses up the gem, so only the second gets through to
// the upgrade. Both events carry the level id 110102, not the building's id.
TEST_F(TribeLayout, AWaitingGemIsCollectedByOneClickAndTheNextAsksForTheUpgrade) {
  Create(R"({"110100": 1002})");
  const auto click = [this] { EventListener::Of(*Holder(110100)).OnClick(); };
  click();
  click();
  EXPECT_THAT(TakeEvents(), ElementsAre("TRIBE_BUILDING_BONUS 110102", "TRIBE_BUILDING_UPGRADE 110102"));

  // A pivot carries no building id and null is no object at all, so neither call may post an
  // event.
  TribeCtrlHelper::Event_OnTribeUpgrade(Pivot(110100));
  TribeCtrlHelper::Event_OnTribeUpgrade(nullptr);
  EXPECT_THAT(TakeEvents(), IsEmpty());
}

// The gem is cleared by the level id 110102, while the holder and the bubble are found by the
// building 110100. The bubble is only made inactive and stays in the tree, and the next click goes
// straight to the upgrade.
TEST_F(TribeLayout, ClearingAGemHidesItsBubble) {
  Create(R"({"110100": 1002})");
  TribeCtrlHelper::BonusGemClear(Scroll(), 110102);
  EXPECT_EQ(GemOf(110100), 0);
  EXPECT_FALSE(Bubble(110100)->IsActiveSelf());
  EventListener::Of(*Holder(110100)).OnClick();
  EXPECT_THAT(TakeEvents(), ElementsAre("TRIBE_BUILDING_UPGRADE 110102"));
}

// With null for the parent, the effect hangs directly under the UI root. It lasts 30 seconds: it
// is still there after 29.9 and gone after 30.1.
TEST_F(TribeLayout, TheCompleteEffectPlaysUnderTheRootForHalfAMinute) {
  TribeManager::PlayTribeCompleteEffect(nullptr);
  const auto effect = mRoot->GetComponentInChildren<RFX4_TrailParticlePlayer>();
  ASSERT_TRUE(effect);
  EXPECT_EQ(effect->Owner().Parent(), mRoot);
  RunSeconds(29.9f);
  EXPECT_TRUE(effect->Owner().IsBelow(*mRoot));
  RunSeconds(0.2f);
  EXPECT_FALSE(effect->Owner().IsActiveInHierarchy());
  EXPECT_FALSE(effect->Owner().IsBelow(*mRoot));
}

// The second layout reuses the object of the first, so whatever the first visit left on it would
// show. Progress 3 has no thousands, and therefore the gem and the bubble that 1001 brought must
// both be gone.
TEST_F(TribeLayout, AHandedBackTribeIsSpawnedAgainAndLaidOutAnew) {
  const Ref<TribeCtrl> first = Create(R"({"110100": 1001})");
  TribeManager::CacheTribe();
  EXPECT_FALSE(TribeManager::GetTribeCtrl());
  EXPECT_FALSE(scene::FindWithTag("Tribe"));

  const Ref<TribeCtrl> second = Create(R"({"110100": 3})");
  EXPECT_EQ(second, first);
  EXPECT_EQ(IdOf(110100), 110103);
  EXPECT_EQ(GemOf(110100), 0);
  EXPECT_FALSE(Bubble(110100));
}

// Tribe 160 has no row in the table, so the current tribe stays. Tribe 120 has a row but no
// template: the current tribe is given up first, and none takes its place.
TEST_F(TribeLayout, AnUnknownTribeLeavesTheCurrentOneAndAMissingParentDoesNothing) {
  const Ref<TribeCtrl> tribe = Create();
  TribeManager::CreateTribe(mStage, 160, {});
  TribeManager::CreateTribe(nullptr, 110, {});
  EXPECT_EQ(TribeManager::GetTribeCtrl(), tribe);
  TribeManager::CreateTribe(mStage, 120, {});
  EXPECT_FALSE(TribeManager::GetTribeCtrl()) << "there is no template of that tribe";
  EXPECT_THAT(TakeProblems(), Contains(HasSubstr("addons/plumos/TribeCtrl120100")).Times(2));
}

// The background may move by half of what it has over the screen, (1600 - 720) / 2 = 440 to either
// side. Only x is limited; y stays at 30.
TEST_F(TribeLayout, ADragStopsWhereTheBackgroundStillCoversTheScreen) {
  Create();
  Transform& scroll = Scroll()->GetTransform();
  const Callback<>& afterDrag = Scroll()->GetComponent<Z3OVScrollObjects>()->onDragWithinBounds;
  // The background is 1600 wide, the screen 720.
  for (const auto& [dragged, kept] : {std::pair{900.f, 440.f}, {-900.f, -440.f}, {100.f, 100.f}}) {
    scroll.SetLocalPosition({dragged, 30.f, 0.f});
    // The version tells a write from no write: a position within the limits must not be set again,
    // even to the same value.
    const uint32_t version = scroll.Version();
    afterDrag();
    EXPECT_EQ(scroll.LocalPosition(), Vec3(kept, 30.f, 0.f)) << dragged;
    if (dragged == kept) {
      EXPECT_EQ(scroll.Version(), version) << "the position was written";
    }
  }
}

// 110102 is a level of building 110100 and gets the same answer, 3. Building 120100 belongs to
// another tribe, so this one answers 0.
TEST_F(TribeLayout, HighestLevelsGoByBuildingWhetherAskedByLevelOrBuilding) {
  const Ref<TribeCtrl> tribe = Create();
  EXPECT_EQ(tribe->GetBuildMaxLv(110100), 3);
  EXPECT_EQ(tribe->GetBuildMaxLv(110102), 3);
  EXPECT_EQ(tribe->GetBuildMaxLv(110200), 2);
  EXPECT_EQ(tribe->GetBuildMaxLv(120100), 0);
}

// Without a current tribe the first test answers false. With one, it passes over buildings at
// level 0 whose highest level is 1, while the test by tribe and progress wants each building at
// its highest level.
TEST_F(TribeLayout, TheTwoCompletionTestsDifferOnBuildingsNotYetBuilt) {
  EXPECT_FALSE(TribeManager::GetIsComplete());
  const std::string_view progress = R"({"110100": 1003, "110200": 2})";
  Create(progress);
  EXPECT_TRUE(TribeManager::GetIsComplete()) << "the unbuilt buildings of highest level 1 count as done";
  EXPECT_FALSE(TribeManager::GetTribeIsComplete(110, TribeProgress::Parse(progress)));
  // 1001 is level 1 with a waiting gem, so an uncollected gem does not keep a tribe from being
  // complete.
  EXPECT_TRUE(TribeManager::GetTribeIsComplete(
      110, TribeProgress::Parse(R"({"110100": 3, "110200": 2, "110300": 1, "110400": 1001})")));

  Create(R"({"110100": 2})");
  EXPECT_FALSE(TribeManager::GetIsComplete());
  EXPECT_FALSE(TribeManager::GetTribeIsComplete(150, {})) << "it has no row";
  EXPECT_TRUE(TribeManager::GetTribeIsComplete(140, {})) << "its row names no building";
}

class TribeWithoutHolders : public TribeTest {
 protected:
  // The table still names four buildings, but the template gets only the first two.
  TribeWithoutHolders() : TribeTest({110100, 110200}) {}
};

TEST_F(TribeWithoutHolders, AMissingHolderIsLoggedAndLeftOut) {
  const Ref<TribeCtrl> tribe = Create();
  EXPECT_THAT(TakeProblems(), ElementsAre("TribeCtrl : building 110300 has no holder",
                                          "TribeCtrl : building 110400 has no holder"));
  EXPECT_THAT(IdsOf(*tribe), ElementsAre(110100, 110200));

  GameSave::GetInstance().mUserBrickCount = 100;
  // Level 110301 costs 50 and 100 bricks are there, so only the missing holder stops the upgrade.
  // It has to stop before the payment, which is why the count stays at 100.
  tribe->BuildUpgrade(110301);
  EXPECT_THAT(TakeProblems(), ElementsAre("BuildUpgrade : building 110300 has no holder"));
  EXPECT_EQ(GameSave::GetInstance().mUserBrickCount, 100);
  EXPECT_THAT(TakeEvents(), IsEmpty());
}

}  // namespace
}  // namespace zambro::test
