/*
 * Spawns a small lobby from JSON templates, with a pager of three page slots and a bar of three
 * buttons, and checks what a change of page does to them. Page 0 is the shop, 1 the stage and 2
 * the tribe map. A test selects a page through ModuleMediator, a click or a Lua script, then reads
 * button clips, collider widths, the highlight's place, widget texts and recorded events. Clips
 * and events are there at once, while widths and the highlight are read after some frames.
 */
#include <gmock/gmock.h>

#include "core/app/game_global.h"
#include "core/save/game_save.h"
#include "meta/lobby/big_surface.h"
#include "meta/lobby/module_mediator.h"
#include "meta/lobby_test.h"
#include "meta/shop/store_manager.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/input/collider.h"
#include "platform/scene/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/sprite_widget.h"
#include "tables/localization/localization.h"
#include "ui/frames/finders.h"
#include "ui/scroll/scroll_endless.h"
#include "ui/widgets/lazy_texture.h"

namespace zambro::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Doubled braces are Format's escape for a single one, and {0} takes the page. The Animator sits
// on the first child and the collider on the innermost Button, and AnimatorOf and ButtonOf look
// them up by exactly these names.
std::string Button(int page) {
  return Format(
      R"({{"name": "Button_{0}", "children": [{{"name": "child", "components": [{{"type": "Animator"}}],
      "children": [{{"name": "child", "children": [{{"name": "Button", "components": [{{"type": "BoxCollider"}}]}}]}}]}}]}})",
      page);
}

constexpr std::string_view kPager = R"(
      {"name": "ScrollView", "components": [
        {"type": "Panel", "mClipping": "Hard", "mClipRegion": [0, 0, 720, 1280], "mClipSoftness": [0, 0]},
        {"type": "Z3OVScrollView", "side": "ScrollLoop"}],
       "children": [{"name": "ChildParent", "components": [{"type": "Z3OVScrollEndless", "SURFACE_NUM": 3},
         {"type": "IScrollCurveSizer", "ReferenceWidth": 720, "ReferenceHeight": 1280}]}]})";

// ModuleMediator's fields name the children they refer to, so Bar, Screen, Top and Down must keep
// their spelling. Without a pager its comma goes too, which keeps the JSON valid.
std::string Root(bool hasPager = true) {
  return R"({"components": [{"type": "ModuleMediator", "MonoView": "Bar", "Container": "Screen",
                              "TopPosition": "Top", "DownPosition": "Down"}],
    "children": [
      {"name": "Screen", "components": [{"type": "StretchedSticker"}]}, {"name": "Top"}, {"name": "Down"},)" +
         (hasPager ? std::string(kPager) + "," : std::string()) + R"(
      {"name": "Bar", "children": [{"name": "DownCtrl", "children": [)" +
         Button(0) + "," + Button(1) + "," + Button(2) + R"(, {"name": "CG_Front"}]}]}]})";
}

constexpr std::string_view kSlot =
    R"({"components": [{"type": "BigSurface"}, {"type": "Widget"}], "children": [
    {"name": "BGControl", "children": [{"name": "CG-Sea", "children": [
      {"name": "Fill", "components": [{"type": "SpriteWidget"}]}]}]}]})";

constexpr std::string_view kShopView = R"({"children": [
    {"name": "SvSets", "components": [{"type": "M3SVSettings", "TabGrid": "List"}],
     "children": [{"name": "List", "components": [{"type": "Z3OVScrollObjects"}, {"type": "StoreManager"}]}]},
    {"name": "DrawControl", "children": [{"name": "TopRight", "children": [
      {"name": "BUTTON"}, {"name": "Blowing"}, {"name": "Ghost"}, {"name": "Wrench"}]}]}]})";

constexpr std::string_view kStageView = R"({"children": [
    {"name": "BoardCss", "components": [{"type": "GlueStageCtrl"}]},
    {"name": "DrawControl", "children": [
      {"name": "Bottom", "children": [
        {"name": "StartGame", "children": [{"name": "Text", "components": [{"type": "Label"}]}]}]},
      {"name": "TopLeft", "children": [{"name": "LUCKYSPIN"}, {"name": "BONUS"},
        {"name": "CharLevel", "components": [{"type": "ProgressBar"}],
         "children": [{"name": "TEXT", "components": [{"type": "Label"}]}]}]},
      {"name": "TopRight", "children": [{"name": "SETTING"}, {"name": "PRIVACY"}, {"name": "BUTTON"},
                                        {"name": "FREEADS"}]}]}]})";

constexpr std::string_view kTribeView = R"({"children": [{"name": "DrawControl", "children": [
    {"name": "Bott1Safe", "children": [
      {"name": "GotoBuild", "children": [{"name": "Text", "components": [{"type": "Label"}]}]},
      {"name": "TribeIcon", "children": [{"name": "Image", "components": [{"type": "NGUILazyTexture"}]}]}]},
    {"name": "Top2Safe", "children": [{"name": "BrickCount", "children": [
      {"name": "TEXT", "components": [{"type": "Label"}]}]}]},
    {"name": "Top2Css", "children": [{"name": "TITLE", "children": [
      {"name": "TEXT", "components": [{"type": "Label"}]}]}]}]}]})";

// The base has booted the game before this constructor fills the store and the tables. Spawning is
// left to each test, since some first replace a template.
class Lobby : public LobbyTest {
 protected:
  Lobby() {
    UseTemplate("lobby/Root", Root());
    UseTemplate("lobby/Slot", kSlot);
    UseTemplate("lobby/PlainSlot", R"({"components": [{"type": "ScrollSurface"}]})");
    UseTemplate("addons/plumos/0Shop", kShopView);
    UseTemplate("addons/plumos/1Char", kStageView);
    UseTemplate("addons/plumos/2Tribe", kTribeView);
    LoadTable("store_list", "id\tcost\n11001\tgold1\n");
    // The ids 7 and 9 differ from the places 1 and 2, so a title numbered by id instead of by row
    // would fail the test. Of the two, 9 has status 1, and it is the one expected to show the
    // build button.
    LoadTable("tribe_list", "id\tIconAddr\tStatus\n7\tlobby/tribe-icon\t0\n9\tlobby/tribe-icon\t1\n");
  }

  // The pager as the lobby's script prepares it.
  void AddLobby(std::string_view slot = "lobby/Slot", std::string_view root = "lobby/Root") {
    mRoot = Spawn(root);
    mPager = M5UIPrefs::FindComponent<Z3OVScrollEndless>(mRoot, "ScrollView/ChildParent");
    mPager->PrefabSurf = PkgBundleMgr::Load<ObjectTemplate>(slot);
    mPager->ForceAwake();
    mPager->Init();
    mPager->SetCapacity(3);
    for (const Ref<ScrollSurface>& page : mPager->GetTab()) page->ResetItem();
    AddClips();
    RunFrames(3);
  }

  // Adds empty clips under the names the bar is expected to play, six to a button. The pattern is
  // joined first and filled afterwards: for page 2 and Right, SmallTo{1} gives
  // Button_2_SmallToRight and {1}ToLarge gives Button_2_RightToLarge.
  void AddClips() const {
    for (int page = 0; page < 3; ++page) {
      const Ref<Animator> animator = AnimatorOf(page);
      // A root without a bar has no animator to fill, as in the test of the bare lobby.
      if (!animator) continue;
      for (const std::string_view clip : {"SmallTo{1}", "MoveTo{1}", "{1}ToLarge"}) {
        for (const std::string_view side : {"Left", "Right"}) {
          const std::string name = Format("Button_{0}_" + std::string(clip), page, side);
          animator->AddClip(AssetCast<AnimationClip>(ParseAsset(name, R"({"type": "AnimationClip"})")));
        }
      }
    }
  }

  Ref<SceneObject> ButtonOf(int page) const {
    return mRoot->Find(Format("Bar/DownCtrl/Button_{0}/child/child/Button", page));
  }
  Ref<Animator> AnimatorOf(int page) const {
    return M5UIPrefs::FindComponent<Animator>(mRoot, Format("Bar/DownCtrl/Button_{0}/child", page));
  }
  // The last clip of each button.
  std::vector<std::string> Clips() const {
    return {AnimatorOf(0)->CurrentName(), AnimatorOf(1)->CurrentName(), AnimatorOf(2)->CurrentName()};
  }
  // The selected button's collider is 240 wide and the others 200, so the widths tell which page
  // the bar shows.
  std::vector<float> Widths() const {
    std::vector<float> widths;
    for (int page = 0; page < 3; ++page)
      widths.push_back(ButtonOf(page)->GetComponent<BoxCollider>()->Size().x);
    return widths;
  }
  // The highlight moves 224 units for each page: it stands at -224, 0 and 224 for pages 0, 1 and
  // 2.
  float FrontX() const { return mRoot->Find("Bar/DownCtrl/CG_Front")->GetTransform().LocalPosition().x; }
  static BigSurface& View(int page) { return *ModuleMediator::PageView(page); }

  Ref<SceneObject> mRoot;
  Ref<Z3OVScrollEndless> mPager;
};

TEST_F(Lobby, ASelectionPlaysTheButtonsClipsAndSlidesTheHighlight) {
  AddLobby();
  EXPECT_FALSE(mRoot->Find("Top")->IsActiveSelf());
  const BoxCollider& collider = *ButtonOf(1)->GetComponent<BoxCollider>();
  EXPECT_EQ(collider.Center(), Vec2(0.f, -2.f));
  EXPECT_EQ(collider.CenterZ(), -3.5f);
  EXPECT_EQ(collider.Size(), Vec2(200.f, 140.f));

  // No page was selected before, so there is no button to shrink and no clip plays, yet widths and
  // highlight still move to page 0.
  ModuleMediator::TouchPage(0);
  RunFrames(20);
  EXPECT_THAT(Clips(), ElementsAre("", "", ""));
  EXPECT_THAT(Widths(), ElementsAre(240, 200, 200));
  EXPECT_FLOAT_EQ(FrontX(), -224.f);
  EXPECT_FLOAT_EQ(mRoot->Find("Bar/DownCtrl/CG_Front")->GetTransform().LocalScale().x, 0.64f);

  ModuleMediator::TouchPage(2);
  // From 0 to 2 the old button shrinks, the new one grows and the one between them moves, all with
  // Right in the name; the way back uses Left. The names are read at once, with no frame in
  // between.
  EXPECT_THAT(Clips(), ElementsAre("Button_0_SmallToRight", "Button_1_MoveToRight", "Button_2_RightToLarge"));
  ModuleMediator::TouchPage(0);
  EXPECT_THAT(Clips(), ElementsAre("Button_0_LeftToLarge", "Button_1_MoveToLeft", "Button_2_SmallToLeft"));
  // A click selects the page as TouchPage does. From 0 to 1, button 2 lies outside the move and
  // keeps its last clip, SmallToLeft.
  Click(ButtonOf(1));
  EXPECT_THAT(Clips(), ElementsAre("Button_0_SmallToRight", "Button_1_RightToLarge", "Button_2_SmallToLeft"));
  RunFrames(20);
  EXPECT_THAT(Widths(), ElementsAre(200, 240, 200));
  EXPECT_FLOAT_EQ(FrontX(), 0.f);

  // The same page again, and pages that are not there, change nothing.
  TakeEvents();
  // Page 1 is already open, and 3 and -1 lie just outside the range 0 to 2. Earlier events were
  // taken first, so the empty list below speaks for these three calls.
  for (const int page : {1, 3, -1}) ModuleMediator::TouchPage(page);
  EXPECT_EQ(ModuleMediator::CurrentPage(), 1);
  EXPECT_THAT(TakeEvents(), IsEmpty());

  // After the cache the stage page opens again in full, but without a clip.
  ModuleMediator::Cache();
  EXPECT_EQ(ModuleMediator::CurrentPage(), -1);
  ModuleMediator::TouchPage(1);
  EXPECT_THAT(TakeEvents(), ElementsAre("ZAMBRO_FLUSH_GOLD"));
  // This is still the clip from the click above: as with the first selection, there is no page to
  // come from.
  EXPECT_EQ(AnimatorOf(1)->CurrentName(), "Button_1_RightToLarge");
}

TEST_F(Lobby, EachSlotMakesTheViewOfItsItemAndMirrorsItsSea) {
  AddLobby();
  for (int page = 0; page < 3; ++page) {
    EXPECT_EQ(View(page).ViewKind(), page);
    EXPECT_TRUE(View(page).View());
    const auto sea = M5UIPrefs::FindCallSprite(View(page).Owner(), "BGControl/CG-Sea/Fill");
    EXPECT_EQ(sea->GetFlip(), page == 1 ? SpriteFlip::None : SpriteFlip::Horizontal);
  }
  const Ref<SceneObject> shopView = View(0).View();
  for (const int item : {3, -1}) {
    mPager->GetTab()[0]->SetGid(item);
    RunFrames();
    EXPECT_FALSE(View(0).View());
    EXPECT_FALSE(View(0).mShopGoldItem);
  }
  EXPECT_FALSE(shopView->IsActiveSelf());
  // The kind follows the item, not the slot: the first slot becomes a tribe page when it gets item
  // 2.
  mPager->GetTab()[0]->SetGid(2);
  RunFrames();
  EXPECT_EQ(View(0).ViewKind(), BigSurface::BigSur_Tribe);
}

TEST_F(Lobby, OpeningAPageShowsItsValuesAfresh) {
  AddLobby();
  GameSave& save = GameSave::GetInstance();
  // These are set before TouchPage, since the page shows them as it opens. At rank 3, 500 XP are
  // enough to fill the bar to 1.
  save.mPlayerRank = 3;
  save.mCurrentXP = 500;
  GameGlobal::IsEEA = 1;
  ModuleMediator::TouchPage(1);
  const Ref<SceneObject> stage = View(1).View();
  EXPECT_EQ(M5UIPrefs::FindCallText(stage, "DrawControl/Bottom/StartGame/Text")->Text(),
            MBLocalization::Text("text_app.GameUI-ButtonPlay"));
  EXPECT_EQ(M5UIPrefs::FindCallText(stage, "DrawControl/TopLeft/CharLevel/TEXT")->Text(), "3");
  EXPECT_EQ(M5UIPrefs::FindComponent<ProgressBar>(stage, "DrawControl/TopLeft/CharLevel")->Value(), 1.f);
  EXPECT_TRUE(stage->Find("DrawControl/TopRight/PRIVACY")->IsActiveSelf());
  // ApplyLanguage also refreshes the privacy button of the open page, so a changed IsEEA shows
  // without opening it again.
  GameGlobal::IsEEA = 0;
  ModuleMediator::ApplyLanguage();
  EXPECT_FALSE(stage->Find("DrawControl/TopRight/PRIVACY")->IsActiveSelf());

  TakeEvents();
  for (const std::string_view button :
       {"Bottom/StartGame", "TopLeft/BONUS", "TopLeft/LUCKYSPIN", "TopLeft/CharLevel", "TopRight/SETTING",
        "TopRight/PRIVACY", "TopRight/FREEADS"}) {
    Click(stage->Find("DrawControl/" + std::string(button)));
  }
  EXPECT_THAT(TakeEvents(), ElementsAre("ZAMBRO_STARTGAME", "ZAMBRO_GET_BONUS", "ZAMBRO_GOTO_LUCKYSPIN",
                                        "ZAMBRO_GOTO_RANK_CIRCLE", "ZAMBRO_GOTO_SETTING",
                                        "ZAMBRO_GOTO_PRIVACY", "ZAMBRO_GOTO_FREEADS"));
  Click(stage->Find("DrawControl/TopRight/BUTTON"));
  EXPECT_EQ(ModuleMediator::CurrentPage(), 0);
  EXPECT_THAT(TakeEvents(), ElementsAre("ZAMBRO_FLUSH_GOLD", "ZAMBRO_SHOP_UPDATE"));

  // The tribe map shows the chosen tribe, numbered by its place in the table.
  const Ref<SceneObject> map = View(2).View();
  const Ref<SceneObject> build = map->Find("DrawControl/Bott1Safe/GotoBuild");
  const auto icon = M5UIPrefs::FindCallLazySprite(map, "DrawControl/Bott1Safe/TribeIcon/Image");
  const auto title = M5UIPrefs::FindCallText(map, "DrawControl/Top2Css/TITLE/TEXT");
  const auto bricks = M5UIPrefs::FindCallText(map, "DrawControl/Top2Safe/BrickCount/TEXT");
  struct Case {
    int32_t tribe, bricks;
    bool isBuildable;
    std::string icon, title, count;
  };
  const std::string secondIsland = "2." + MBLocalization::Text("text_app.IslandTitle2");
  // Tribe 0 has no row in the table: no icon and no build button. Tribe 7 has 12,345 bricks but
  // status 0 and gets no button either, so bricks alone are not enough.
  for (const Case& tribe :
       {Case{0, 999, false, "", "", "999"}, Case{9, 1000, true, "lobby/tribe-icon", secondIsland, "1,000"},
        Case{7, 12345, false, "lobby/tribe-icon", "1." + MBLocalization::Text("text_app.IslandTitle1"),
             "12,345"}}) {
    save.mUserBrickCount = tribe.bricks;
    View(2).mClickToTribeID = tribe.tribe;
    ModuleMediator::TouchPage(2);
    EXPECT_EQ(build->IsActiveSelf(), tribe.isBuildable) << tribe.tribe;
    EXPECT_EQ(icon->fileUri(), tribe.icon);
    if (tribe.tribe != 0) {
      EXPECT_EQ(title->Text(), tribe.title);
    }
    EXPECT_EQ(bricks->Text(), tribe.count);
    // Going back to the stage makes the next TouchPage(2) a real change; selecting the same page
    // again would refresh nothing.
    ModuleMediator::TouchPage(1);
  }
  EXPECT_EQ(M5UIPrefs::FindCallText(build, "Text")->Text(),
            MBLocalization::Text("text_app.ButtonTribeChance"));
  TakeEvents();
  // The last case has hidden this button, but Click calls its listener directly and needs no
  // visible object.
  Click(build);
  Click(map->Find("DrawControl/Bott1Safe/TribeIcon"));
  EXPECT_THAT(TakeEvents(), ElementsAre("ZAMBRO_GOTO_TRIBE", "ZAMBRO_GOTO_TRIBELIST"));
}

// A script that hears of the opening may change the page before the selection has finished.
TEST_F(Lobby, AScriptMaySelectAnotherPageWhileOneOpens) {
  AddLobby();
  // Replaces the recorder of LobbyTest, so mEvents gathers nothing from here on. The shop posts
  // the same event when it opens, hence the condition on page 1, which relies on the current page
  // being set before the event goes out.
  M5UI2DParent::mObserver = [](std::string_view name, M5UI2DParent::EventArgs) {
    if (name == "ZAMBRO_FLUSH_GOLD" && ModuleMediator::CurrentPage() == 1) ModuleMediator::TouchPage(2);
  };
  ModuleMediator::TouchPage(0);
  ModuleMediator::TouchPage(1);
  RunFrames(20);
  EXPECT_EQ(ModuleMediator::CurrentPage(), 2);
  EXPECT_FLOAT_EQ(FrontX(), 224.f);
  EXPECT_THAT(Widths(), ElementsAre(200, 200, 240));
}

TEST_F(Lobby, ScriptsReachThePagesWidgetsOfTheSelectedPage) {
  AddLobby();
  SetGlobalObject("lottery", View(1).mClickToLottory);
  SetGlobalObject("stageShop", View(1).mClickToShop);
  SetGlobalObject("gold", View(0).mShopGoldItem);
  SetGlobalObject("ghost", View(0).mCleanColorItem);
  RunFrames(3);  // The shop builds its offers.
  SetGlobalObject("freeAd", View(0).ShopUI_GetFreeAdButton(StoreManager::FreeADS));
  // Here select("#", ...) counts results, which tells no value at all from a nil: with no page
  // selected GetGoldItem gives none, while GetLottoryItem reaches the stage page regardless. The
  // helper same compares instance ids and refuses nil, so two missing objects do not pass as
  // equal.
  RunScript(R"(
    function same(a, b) return a ~= nil and b ~= nil and a:GetInstanceID() == b:GetInstanceID() end
    local M = MainMediator
    assert(select("#", M.GetGoldItem()) == 0 and select("#", M.GetBoostTextItem(21002)) == 0)
    assert(same(M.GetLottoryItem(), lottery) and M.GetBonusAdItem() ~= nil)
    M.ClickToTribePage(9)
    M.SetEEA(true)
  )");
  EXPECT_EQ(View(2).mClickToTribeID, 9);
  ModuleMediator::TouchPage(1);
  // The gold item belongs to the selected page: here it is the stage's mClickToShop, on the shop
  // page it is mShopGoldItem, and on the tribe map there is none.
  RunScript(R"(
    local M = MainMediator
    assert(same(M.GetGoldItem(), stageShop) and select("#", M.GetBoostTextItem(21002)) == 0)
    M.SetEEA(true)
  )");
  EXPECT_TRUE(View(1).View()->Find("DrawControl/TopRight/PRIVACY")->IsActiveSelf());
  ModuleMediator::TouchPage(0);
  // On the shop page an id without a widget gives one nil, where the stage page gave no result at
  // all.
  RunScript(R"(
    local M = MainMediator
    assert(same(M.GetGoldItem(), gold) and same(M.GetBoostTextItem(21002), ghost))
    assert(select("#", M.GetBoostTextItem(21004)) == 1 and M.GetBoostTextItem(21004) == nil)
    assert(same(M.GetFreeAdButton(), freeAd) and M.GetChestAdButton() ~= nil)
  )");
  ModuleMediator::TouchPage(2);
  RunScript(R"(assert(select("#", MainMediator.GetGoldItem()) == 0))");

  // Once the lobby has gone the module hands out nothing, and the cache only forgets the page.
  mRoot->Destroy();
  RunFrames();
  RunScript(R"(
    local M = MainMediator
    for _, get in ipairs({M.GetGoldItem, M.GetLottoryItem, M.GetBonusAdItem, M.GetFreeAdButton}) do
      assert(select("#", get()) == 0)
    end
    M.Cache()
    M.ClickToTribePage(3)
    M.ApplyLanguage()
  )");
  EXPECT_EQ(ModuleMediator::CurrentPage(), -1);
}

// A lobby without its bar and sticker, whose pages have none of their widgets, still switches pages, and
// neither posts nor logs anything.
TEST_F(Lobby, ALobbyWithoutItsPartsSwitchesPagesQuietly) {
  UseTemplate("lobby/BareRoot",
              R"({"components": [{"type": "ModuleMediator"}], "children": [)" + std::string(kPager) + "]}");
  // These replace the views that the constructor put in the store, and must do so before AddLobby
  // spawns the pages.
  for (const std::string_view view : {"addons/plumos/0Shop", "addons/plumos/1Char", "addons/plumos/2Tribe"})
    UseTemplate(view, "{}");
  AddLobby("lobby/Slot", "lobby/BareRoot");
  for (const int page : {0, 2, 1, 0}) {
    ModuleMediator::TouchPage(page);
    RunFrames(15);
    EXPECT_EQ(ModuleMediator::CurrentPage(), page);
    EXPECT_TRUE(View(page).View());
  }
  // The pages are there but their widgets are not, so the getters give nil; GetBoostTextItem still
  // returns one result, as the shop is the selected page.
  RunScript(R"(
    local M = MainMediator
    assert(select("#", M.GetBoostTextItem(21001)) == 1 and M.GetBoostTextItem(21001) == nil)
    assert(M.GetGoldItem() == nil and M.GetLottoryItem() == nil and M.GetBonusAdItem() == nil)
    assert(M.GetFreeAdButton() == nil and M.GetChestAdButton() == nil)
    M.ClickToTribePage(9)
    M.ApplyLanguage()
    M.Cache()
  )");
  ModuleMediator::TouchPage(1);
  ModuleMediator::TouchPage(2);
  ModuleMediator::ApplyLanguage();
  RunFrames(15);
  // No events were taken earlier in this test, so the empty list covers all that it did since the
  // fixture was set up.
  EXPECT_THAT(TakeEvents(), IsEmpty());
}

// Without a pager the bar still follows the selection. The cache selects the stage page before it forgets it,
// and the highlight, which reads the page at its first step, goes under that one all the same.
TEST_F(Lobby, ABarWithoutAPagerStillFollowsTheSelection) {
  UseTemplate("lobby/RootWithoutPager", Root(false));
  mRoot = Spawn("lobby/RootWithoutPager");
  AddClips();
  RunFrames(3);
  ASSERT_FALSE(ModuleMediator::HasPages());
  ModuleMediator::TouchPage(0);
  ModuleMediator::TouchPage(2);
  RunFrames(20);
  EXPECT_THAT(Widths(), ElementsAre(200, 200, 240));
  // From page 2 the cache goes to page 1 first, so button 1 grows from the left and button 2
  // shrinks. The frames that follow settle the bar there although the current page is already -1.
  RunScript("MainMediator.Cache()");
  EXPECT_EQ(ModuleMediator::CurrentPage(), -1);
  EXPECT_EQ(AnimatorOf(1)->CurrentName(), "Button_1_LeftToLarge");
  EXPECT_EQ(AnimatorOf(2)->CurrentName(), "Button_2_SmallToLeft");
  RunFrames(20);
  EXPECT_THAT(Widths(), ElementsAre(200, 240, 200));
  EXPECT_FLOAT_EQ(FrontX(), 0.f);
}

TEST_F(Lobby, APagerWithoutLobbyPagesIsTheScriptsError) {
  AddLobby("lobby/PlainSlot");
  ModuleMediator::TouchPage(1);
  // The two getters differ: with a plain slot GetGoldItem gives no result, while GetLottoryItem
  // raises an error, which pcall catches so that its text can be checked.
  RunScript(R"(
    assert(select("#", MainMediator.GetGoldItem()) == 0)
    local ok, message = pcall(MainMediator.GetLottoryItem)
    assert(not ok and message:find("page 1 has no lobby page"), message)
  )");
}

}  // namespace
}  // namespace zambro::test
