// The building list, its rows, and the screen of one building.
#include <gmock/gmock.h>

#include "core/save/game_save.h"
#include "meta/tribes/building_list.h"
#include "meta/tribes/building_row.h"
#include "meta/tribes/building_screen.h"
#include "meta/tribes/tribe_manager.h"
#include "meta/tribes/tribe_test.h"
#include "platform/assets/object_template.h"
#include "platform/input/collider.h"
#include "platform/text/format.h"
#include "platform/widgets/event_listener.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite_widget.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "tables/localization/localization.h"
#include "ui/scroll/scroll_settings.h"
#include "ui/widgets/lazy_texture.h"

namespace zambro::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Shared helpers for screens that are opened from templates under the stage of TribeTest. The path
// helpers expect the named child to exist, so a wrong path breaks the test itself and not just one
// check.
class BuildingScreens : public TribeTest {
 protected:
  // 100 bricks pay for a first level at 30 but not for a second at 9,000, so both states of the
  // cost can be tested without changing the count.
  BuildingScreens() { GameSave::GetInstance().mUserBrickCount = 100; }

  template <class T>
  Ref<T> Open(const std::string& name) const {
    return PkgBundleMgr::Load<ObjectTemplate>(name)->Instantiate(mStage)->GetComponent<T>();
  }

  static std::string TextOf(Ref<SceneObject> from, std::string_view path) {
    return from->Find(path)->GetComponent<Label>()->Text();
  }
  static bool IsShown(Ref<SceneObject> from, std::string_view path) {
    return from->Find(path)->IsActiveSelf();
  }
  static Vec3 PlaceOf(Ref<SceneObject> from, std::string_view path) {
    return from->Find(path)->GetTransform().LocalPosition();
  }
  static Ref<NGUILazyTexture> PictureAt(Ref<SceneObject> from, std::string_view path) {
    return from->Find(path)->GetComponent<NGUILazyTexture>();
  }
  static int FrameHeight(Ref<SceneObject> screen) {
    return screen->Find("iframe")->GetComponent<Widget>()->Height();
  }
};

TEST_F(BuildingScreens, TheListHasARowForEachBuildingAndSitsByTheirNumber) {
  const auto list = Open<TribeBuildListUICtrl>("fixtures/BuildList");
  const Ref<SceneObject> screen = &list->Owner();
  // The grid position must be set before Fill, which takes it into the layout: its 10 shows up as
  // the sticker's -10 below.
  screen->Find("Settings")->GetComponent<M3SVSettings>()->GridPosition = {0.f, 10.f, 0.f};
  list->Fill();
  EXPECT_THAT(TribeBuildListUICtrl::mItemsList, IsEmpty()) << "there is no tribe";

  Create(R"({"110100": 1003, "110200": 1})");
  // The second fill has to end exactly like the first. Rows that were not given back would make
  // eight children, and offsets that were added to the old place would move the screen further
  // each time.
  for (int fill = 0; fill < 2; ++fill) {
    list->Fill();
    std::vector<float> heights;
    for (const auto& row : TribeBuildListUICtrl::mItemsList)
      heights.push_back(row->GetTransform().LocalPosition().y);
    EXPECT_THAT(heights, ElementsAre(0.f, -128.f, -256.f, -384.f));
    EXPECT_EQ(screen->Find("Rows")->ChildCount(), 4) << "the rows of the last fill went back";
    EXPECT_EQ(FrameHeight(screen), 660);
    EXPECT_EQ(PlaceOf(screen, ""), Vec3(0.f, 80.f, 0.f));
    EXPECT_EQ(PlaceOf(screen, "Settings/Sticker"), Vec3(0.f, -10.f, 0.f));
  }
  // mItemsList is static and would keep its rows beyond this screen, so they are given back
  // explicitly.
  TribeBuildListUICtrl::CacheItem();
  EXPECT_THAT(TribeBuildListUICtrl::mItemsList, IsEmpty());
  EXPECT_EQ(screen->Find("Rows")->ChildCount(), 0);
}

// The id names the level to be reached and the second argument the number of levels. With three
// levels 110101 is the first to build, 110102 an upgrade, and 110104 lies past the end, so the row
// shows the level already reached, 110103.
TEST_F(BuildingScreens, ARowOffersToBuildToUpgradeOrToShowTheLastLevel) {
  Create();
  const Ref<TribeBuildItem> item = TribeBuildItem::CreateBuildItem(mStage);
  const Ref<SceneObject> row = &item->Owner();
  const auto isClickable = [row] { return row->Find("BUTTON")->GetComponent<BoxCollider>()->IsEnabled(); };

  item->Prepare(110104, 3);
  EXPECT_EQ(TextOf(row, "BUTTON/X"), "Info");
  EXPECT_FALSE(IsShown(row, "COST"));
  EXPECT_FALSE(IsShown(row, "PRO/From"));
  EXPECT_EQ(PictureAt(row, "PRO/To")->fileUri(), "tribes/110103");
  EXPECT_TRUE(isClickable());

  // The same row, from its last use at the highest level.
  item->Prepare(110102, 3);
  // Rows are reused, so Prepare must switch on again whatever the highest level had hidden: the
  // cost, the arrow and the picture of the present level.
  EXPECT_EQ(TextOf(row, "BUTTON/X"), "Upgrade");
  EXPECT_TRUE(IsShown(row, "COST"));
  EXPECT_EQ(TextOf(row, "COST/TEXT"), "9,000");
  EXPECT_FALSE(isClickable()) << "100 bricks do not buy it";
  EXPECT_TRUE(IsShown(row, "PRO/>"));
  EXPECT_EQ(PlaceOf(row, "PRO/To"), Vec3(-20.f, 0.f, 0.f));
  EXPECT_EQ(PictureAt(row, "PRO/From")->fileUri(), "tribes/110101");
  EXPECT_EQ(PictureAt(row, "PRO/To")->fileUri(), "tribes/110102");

  // A first level has nothing to upgrade from. The From picture is hidden and the To picture moves
  // from -20 to -90 to take up the room.
  item->Prepare(110101, 3);
  EXPECT_EQ(TextOf(row, "BUTTON/X"), "Build");
  EXPECT_EQ(TextOf(row, "COST/TEXT"), "30");
  EXPECT_TRUE(isClickable());
  EXPECT_FALSE(IsShown(row, "PRO/From"));
  EXPECT_EQ(PlaceOf(row, "PRO/To"), Vec3(-90.f, 0.f, 0.f));
  EXPECT_EQ(PictureAt(row, "PRO/From")->GetAlpha(), 0.5f);
  EXPECT_EQ(PictureAt(row, "PRO/To")->fileUri(), "tribes/110101");
  EXPECT_EQ(PictureAt(row, "PRO/To")->Height(), 76);

  // The listener is called directly, without going through the input. The event carries the id of
  // the latest Prepare, not that of an earlier use of the row.
  EventListener::Of(*row->Find("BUTTON")).OnClick();
  EXPECT_THAT(TakeEvents(), ElementsAre("TRIBE_BUILDINGLIST_UPGRADE 110101"));
}

TEST_F(BuildingScreens, AtMostFiveLevelMarksSpreadOverTheRow) {
  const Ref<TribeBuildItem> item = TribeBuildItem::CreateBuildItem(mStage);
  // Describes each visible mark by its x position, with a plus when it has the sprite of a reached
  // level.
  const auto marks = [row = Ref<SceneObject>(&item->Owner())] {
    std::vector<std::string> shown;
    for (int i = 1; i <= TribeBuildItem::kMarkCount; ++i) {
      const Ref<SceneObject> mark = row->Find("STATUS/" + std::to_string(i));
      if (!mark->IsActiveSelf()) continue;
      const bool isReached =
          mark->GetComponent<SpriteWidget>()->SpriteName() == TribeBuildItem::CheckedSprite[0];
      shown.push_back(Format("{0}{1}", mark->GetTransform().LocalPosition().x, isReached ? "+" : ""));
    }
    return shown;
  };
  // Preparing level 3 of 5 means that two levels are reached, so the first two marks are ticked.
  // Marks stand 55 apart around the middle: five run from -110 to 110, and a single one stands at
  // 0.
  item->Prepare(110303, 5);
  EXPECT_THAT(marks(), ElementsAre("-110+", "-55+", "0", "55", "110"));
  item->Prepare(110301, 1);
  EXPECT_THAT(marks(), ElementsAre("0"));
  // Seven levels are cut to five marks, and with level 8 as the next one they are ticked
  // throughout.
  item->Prepare(110308, 7);
  EXPECT_THAT(marks(), ElementsAre("-110+", "-55+", "0+", "55+", "110+"));
  // Zero levels must also hide the marks left over from the row's last use.
  item->Prepare(110301, 0);
  EXPECT_THAT(marks(), IsEmpty());
}

TEST_F(BuildingScreens, TheButtonSpeaksTheLanguageOfTheZone) {
  const Ref<TribeBuildItem> item = TribeBuildItem::CreateBuildItem(mStage);
  const Ref<Label> label = item->Owner().Find("BUTTON/X")->GetComponent<Label>();
  // The label is adjusted in Prepare, so it takes another Prepare after the language has changed.
  // Japanese gets larger, tighter text, and going on to French on the same label must bring back
  // size 32 and spacing 0.
  MBLocalization::GetInstance()->RetryLoad("ja_jp");
  item->Prepare(110101, 3);
  EXPECT_EQ(label->FontSize(), 34);
  EXPECT_EQ(label->SpacingX(), -2);
  MBLocalization::GetInstance()->RetryLoad("fr_fr");
  item->Prepare(110101, 3);
  EXPECT_EQ(label->FontSize(), 32);
  EXPECT_EQ(label->SpacingX(), 0);
}

TEST_F(BuildingScreens, TheBuildingScreenTellsWhatTheNextLevelAsks) {
  Create();
  const auto building = Open<TribeBuildUICtrl>("fixtures/BuildScreen");
  const Ref<SceneObject> screen = &building->Owner();
  // Filling twice shows that the places are set afresh and not moved on from where the last fill
  // left them.
  for (int fill = 0; fill < 2; ++fill) {
    building->Prepare(110102);
    EXPECT_FALSE(IsShown(screen, "Goods"));
    EXPECT_FALSE(IsShown(screen, "Last"));
    EXPECT_EQ(PlaceOf(screen, "Condition"), Vec3(0.f, 116.f, 0.f));
    EXPECT_EQ(PlaceOf(screen, ""), Vec3(0.f, 64.f, 0.f));
    EXPECT_EQ(FrameHeight(screen), 528);
  }
  EXPECT_EQ(TextOf(screen, "Child/BuildFrom/TEXT"), "Lv.1");
  EXPECT_EQ(TextOf(screen, "Child/BuildTo/TEXT"), "Lv.2");
  EXPECT_EQ(TextOf(screen, "Condition/Upgrade/TEXT"), "Upgrade");
  // In NGUI text a colour code holds until [-]. When the bricks fall short just the owned number
  // is red; otherwise the line is a single blue piece, as for 100/30 below.
  EXPECT_EQ(TextOf(screen, "Condition/GoldLine/1/TEXT"), "[ff0000]100[-][0040ff]/9,000[-]");
  EXPECT_EQ(PlaceOf(screen, "Child/BuildTo"), Vec3(130.f, 180.f, 0.f));
  EXPECT_TRUE(IsShown(screen, "Child/To"));
  EXPECT_EQ(PictureAt(screen, "Child/BuildFrom/Icon")->fileUri(), "tribes/110101");
  EXPECT_EQ(PictureAt(screen, "Child/BuildTo/Icon")->Height(), 128);

  // This level also has goods to show. Their block takes 72 more of the frame, 600 instead of 528,
  // and pushes the condition down from 116 to 40.
  building->Prepare(110103);
  EXPECT_TRUE(IsShown(screen, "Goods/STATUS"));
  EXPECT_EQ(PlaceOf(screen, "Condition"), Vec3(0.f, 40.f, 0.f));
  EXPECT_EQ(FrameHeight(screen), 600);

  // Without a present level the target moves from 130 to the middle. The screen was used for
  // higher levels just before, so the old picture and arrow have to be hidden again.
  building->Prepare(110101);
  EXPECT_FALSE(IsShown(screen, "Child/BuildFrom"));
  EXPECT_FALSE(IsShown(screen, "Child/To"));
  EXPECT_EQ(PlaceOf(screen, "Child/BuildTo"), Vec3(0.f, 180.f, 0.f));
  EXPECT_EQ(TextOf(screen, "Condition/Upgrade/TEXT"), "Build");
  EXPECT_EQ(TextOf(screen, "Condition/GoldLine/1/TEXT"), "[0040ff]100/30[-]");
}

TEST_F(BuildingScreens, AtTheHighestLevelTheScreenShowsWhatTheBuildingHasBecome) {
  Create();
  const auto building = Open<TribeBuildUICtrl>("fixtures/BuildScreen");
  const Ref<SceneObject> screen = &building->Owner();
  // No level follows, so the screen swaps the comparison and the condition for the Last block,
  // which shows level 3, one below the id asked for.
  building->Prepare(110104);
  EXPECT_FALSE(IsShown(screen, "Condition"));
  EXPECT_FALSE(IsShown(screen, "Child"));
  EXPECT_TRUE(IsShown(screen, "Last"));
  EXPECT_TRUE(IsShown(screen, "Goods"));
  EXPECT_FALSE(IsShown(screen, "Goods/STATUS"));
  EXPECT_EQ(TextOf(screen, "Goods/TextPercent"), "5%%");
  EXPECT_EQ(TextOf(screen, "Last/TEXT"), "Lv.3");
  EXPECT_EQ(PlaceOf(screen, ""), Vec3(0.f, 0.f, 0.f));
  EXPECT_EQ(FrameHeight(screen), 400);
  EXPECT_EQ(PictureAt(screen, "Last/Icon")->fileUri(), "tribes/110103");

  // This building is also at its highest level but has no goods. The frame shrinks by 72, from 400
  // to 328.
  building->Prepare(110203);
  EXPECT_FALSE(IsShown(screen, "Goods"));
  EXPECT_EQ(PlaceOf(screen, ""), Vec3(0.f, 100.f - 136.f, 0.f));
  EXPECT_EQ(FrameHeight(screen), 328);
}

TEST_F(BuildingScreens, TheBrickLineIsRedWhileTheBricksDoNotSuffice) {
  Create();
  const auto building = Open<TribeBuildUICtrl>("fixtures/BuildScreen");
  // Having exactly the price counts as enough. Thousands are separated from 1,000 on, so 500 stays
  // as it is.
  for (const auto& [bricks, line] : {std::pair{12345, "[0040ff]12,345/9,000[-]"},
                                     {9000, "[0040ff]9,000/9,000[-]"},
                                     {1500, "[ff0000]1,500[-][0040ff]/9,000[-]"},
                                     {500, "[ff0000]500[-][0040ff]/9,000[-]"}}) {
    // The count is read again at each Prepare, so the line changes on the same screen without
    // reopening it.
    GameSave::GetInstance().mUserBrickCount = bricks;
    building->Prepare(110102);
    EXPECT_EQ(TextOf(&building->Owner(), "Condition/GoldLine/1/TEXT"), line);
  }
}

// The objects carry nothing but the component itself. The two building ids take the two ways
// through Prepare, the next level and the highest one, and both must pass over the children they
// do not find. The test passes mainly by not failing.
TEST_F(BuildingScreens, ScreensWithoutTheirPartsStillFill) {
  Create();
  SceneObject::Create("Bare", mStage)->AddComponent<TribeBuildListUICtrl>()->Fill();
  SceneObject::Create("Bare", mStage)->AddComponent<TribeBuildUICtrl>()->Prepare(110102);
  SceneObject::Create("Bare", mStage)->AddComponent<TribeBuildUICtrl>()->Prepare(110104);
  SceneObject::Create("Bare", mStage)->AddComponent<TribeBuildItem>()->Prepare(110102, 3);
  // The tribe has buildings here, unlike in the first list test, but without a place for its rows
  // the list makes none.
  EXPECT_THAT(TribeBuildListUICtrl::mItemsList, IsEmpty());
}

}  // namespace
}  // namespace zambro::test
