/*
 * Builds the shop's offer list from a five-row table and checks its layout, texts, clicks, script
 * functions and advert cool-downs. The fixture loads the table first, and AddShop then assembles
 * the objects and runs a few frames so that the offers exist and have their places. From there the
 * tests look offers up by id through FindItem, click them and compare the events collected since
 * the last TakeEvents. Platform, app sign and safe area are global state that the tests set for
 * themselves.
 */
#include <gmock/gmock.h>

#include "core/app/game_define.h"
#include "core/save/game_save.h"
#include "meta/lobby_test.h"
#include "meta/shop/store_item.h"
#include "meta/shop/store_manager.h"
#include "platform/device/clock.h"
#include "platform/render/screen.h"
#include "platform/scene/transform.h"
#include "platform/widgets/label.h"
#include "resources/store/asset_bundle_uri.h"
#include "tables/localization/localization.h"
#include "ui/fitting/stretched_sticker.h"
#include "ui/script_api/tag_components.h"
#include "ui/scroll/scroll_objects.h"
#include "ui/widgets/lazy_texture.h"

namespace zambro::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Two packs, one of them without boosters, two gold offers and the remove-adverts offer.
constexpr std::string_view kStoreRows =
    "id\taddGold\tdiscount\tprop\tcost\taddItem\n"
    "11001\t100\tHot\tHotText\tgold1\t0\n"
    "11002\t250\tHot\tHotText\tgold2\t0\n"
    "11006\t0\tHot\tHotText\tnoads\t0\n"
    "11007\t500\tHot\tHotText\tpack1\t2\n"
    "11008\t900\tHot\tHotText\tpack2\t0\n";

class Shop : public LobbyTest {
 protected:
  // The table must be loaded before a StoreManager becomes active, since the offers are filled
  // from its rows.
  Shop() {
    GameSave::OnGameStart();
    LoadTable("store_list", kStoreRows);
  }

  // The list, under a container that measures the screen.
  Ref<StoreManager> AddShop(StoreManager::ShopLayout layout, std::string_view platform = "Android") {
    AssetBundleUri::m_app_platform = platform;
    const Ref<SceneObject> root = SceneObject::Create("Shop");
    // The root stays inactive until Container and GoodsLayout are set, so the list cannot start
    // with half of its settings.
    root->SetActive(false);
    root->AddComponent<StretchedSticker>();
    const Ref<SceneObject> list = SceneObject::Create("List", root);
    list->AddComponent<Z3OVScrollObjects>();
    const Ref<StoreManager> shop = list->AddComponent<StoreManager>();
    shop->Container = root;
    shop->GoodsLayout = layout;
    root->SetActive(true);
    RunFrames(3);
    return shop;
  }

  // Where each offer stands, or "off" for one that is hidden.
  static std::string Place(const StoreManager& shop, int32_t id) {
    // An id without an offer gives "none", which the layout tests use to tell an offer that was
    // not created from one that is merely hidden.
    const Ref<GlueStoreItem> item = shop.FindItem(id);
    if (!item) return "none";
    if (!item->Owner().IsActiveSelf()) return "off";
    const Vec3 place = item->GetTransform().LocalPosition();
    return Format("{0},{1}", place.x, place.y);
  }
};

TEST_F(Shop, OffersStandBelowTheSafeAreaInTheirSections) {
  struct Case {
    StoreManager::ShopLayout layout;
    std::string_view platform;
    std::vector<std::string>
        places;  // Title 1, the packs, the adverts, title 3, the gold grid, restore, bottom.
  };
  // The places follow the order of the ids in the loop below. The gold grid has columns at -206, 0
  // and 206. Offer 11006 stands in the third column, 268 below the first row, which is the sixth
  // place, although the table has no rows for 11003 to 11005. The restore offer is hidden on
  // Android and shown on iOS. SimplifyNoADS has no advert offers, so what follows the packs moves
  // up: the third title stands at -1392 instead of -1844.
  const std::vector<Case> cases{
      {StoreManager::ShopLayout::All,
       "Android",
       {"0,-90", "0,-254", "0,-490", "-154,-1604", "154,-1604", "0,-1844", "-206,-2024", "0,-2024",
        "206,-2292", "off", "0,-2592"}},
      {StoreManager::ShopLayout::SimplifyNoADS,
       "iOS",
       {"0,-118", "0,-282", "0,-518", "none", "none", "0,-1392", "-206,-1572", "0,-1572", "206,-1840",
        "0,-2060", "0,-2316"}},
  };
  for (const Case& shopCase : cases) {
    const Ref<StoreManager> shop = AddShop(shopCase.layout, shopCase.platform);
    std::vector<std::string> places;
    for (const int32_t id : {81000, 11007, 11008, 11000, 12000, 83000, 11001, 11002, 11006, 93000, 92000}) {
      places.push_back(Place(*shop, id));
    }
    EXPECT_EQ(places, shopCase.places) << shopCase.platform;
    EXPECT_EQ(Place(*shop, 91000), "0,0");
    // The second title belongs to the advert section and goes with it in the simplified layout.
    EXPECT_EQ(shop->FindItem(82000) != nullptr, shopCase.layout == StoreManager::ShopLayout::All);
    EXPECT_FALSE(shop->FindItem(11009));
  }

  // A notch of 80 pixels pushes everything below it down twice its height in the list's units.
  screen::SetSafeArea(
      {0.f, 0.f, static_cast<float>(screen::Width()), static_cast<float>(screen::Height() - 80)});
  const Ref<StoreManager> notched = AddShop(StoreManager::ShopLayout::All);
  const float inset = std::floor(notched->GetSafeAreaTop());
  EXPECT_GT(inset, 0.f);
  // The reference is the -90 that the first title has on Android with a full safe area; the inset
  // is floored before it is doubled, so the expected place is a whole number.
  EXPECT_EQ(Place(*notched, 81000), Format("0,{0}", -90.f - 2.f * inset));
}

// Without its sticker the list takes no safe area, without titles their room closes up, and offers that lack
// their children show what they have.
TEST_F(Shop, AShopWithoutItsPartsLaysOutWhatItHas) {
  // This title template has no GlueStoreItem, so FindItem does not find the titles and their
  // places read "none". The offer template has the component but neither labels nor a COST child.
  UseTemplate("addons/plumos/StoreTitleItem",
              R"({"children": [{"name": "TEXT", "components": [{"type": "Label"}]}]})");
  UseTemplate("addons/plumos/StoreItem",
              R"({"components": [{"type": "GlueStoreItem", "mBuyItem": "PackageItem"}]})");
  const Rect whole = screen::SafeArea();
  // The safe area is cut by 80 here to show that it has no effect on a list without a
  // StretchedSticker; the saved one is put back at the end.
  screen::SetSafeArea({whole.x, whole.y, whole.width, whole.height - 80.f});
  AssetBundleUri::m_app_platform = "Android";
  const Ref<SceneObject> list = SceneObject::Create("List");
  list->SetActive(false);
  const Ref<StoreManager> shop = list->AddComponent<StoreManager>();
  list->SetActive(true);
  RunFrames(3);
  std::vector<std::string> places;
  for (const int32_t id : {81000, 11007, 11008, 11000, 12000, 83000, 11001, 11002, 11006, 93000, 92000}) {
    places.push_back(Place(*shop, id));
  }
  // Compared with the full shop on Android, the first pack moves up from -254 to -184 and the
  // first gold offer from -2024 to -1704. Distances within a section stay the same: the packs are
  // still 236 apart and the grid rows 268.
  EXPECT_THAT(places, ElementsAre("none", "0,-184", "0,-420", "-154,-1564", "154,-1564", "none", "-206,-1704",
                                  "0,-1704", "206,-1972", "off", "0,-2272"));
  shop->ApplyLanguage();
  // A pack takes its click on the COST child. This one has none, so a click on the pack itself
  // posts nothing, and ApplyLanguage before it has to cope with the absent labels.
  Click(shop->FindItem(11007)->GameObject());
  EXPECT_THAT(TakeEvents(), IsEmpty());
  screen::SetSafeArea(whole);
}

TEST_F(Shop, AnOfferShowsItsRowAndAClickPostsItsId) {
  const Ref<StoreManager> shop = AddShop(StoreManager::ShopLayout::All);
  // Slot 0 holds the gold of a pack and slots 1 to 3 its boosters; a slot that is switched off
  // reads "hidden".
  const auto count = [](const GlueStoreItem& pack, int slot) {
    const Ref<SceneObject> content = pack.Owner().Find("Item-" + std::to_string(slot));
    return content->IsActiveSelf() ? content->Find("TEXT")->GetComponent<Label>()->Text() : "hidden";
  };
  const GlueStoreItem& pack = *shop->FindItem(11007);
  // The object is named after the cost column of its row, and scripts see the same name.
  EXPECT_EQ(pack.Owner().Name(), "pack1");
  EXPECT_THAT((std::vector{count(pack, 0), count(pack, 1), count(pack, 2), count(pack, 3)}),
              ElementsAre("x500", "x2", "x2", "x2"));
  EXPECT_EQ(pack.ItemGold()->fileUri(), "addons/textures/STORE-PACK-01");
  // Pack 11008 has 900 gold but an addItem of 0, and then the gold slot is hidden along with the
  // booster slots.
  const GlueStoreItem& bare = *shop->FindItem(11008);
  EXPECT_THAT((std::vector{count(bare, 0), count(bare, 1), count(bare, 2), count(bare, 3)}),
              ElementsAre("hidden", "hidden", "hidden", "hidden"));
  EXPECT_EQ(shop->FindItem(11002)->ItemTitle()->Text(), "x250");
  EXPECT_EQ(shop->FindItem(11002)->ItemGold()->fileUri(), "addons/textures/STORE-03");
  EXPECT_EQ(GlueStoreItem::GetUri(11006), "");

  // The clickable part differs by kind: the COST child of a pack, the whole object of a gold or
  // remove-adverts offer, and a button of its own for restore.
  Click(pack.Owner().Find("COST"));
  Click(shop->FindItem(11001)->GameObject());
  Click(shop->FindItem(11006)->GameObject());
  Click(shop->FindItem(93000)->RestoreButton());
  EXPECT_THAT(TakeEvents(), ElementsAre("IAP_STORE_BUYITEM 11007", "IAP_STORE_BUYITEM 11001",
                                        "IAP_STORE_BUYITEM 11006", "IAP_STORE_RESTORE 93000"));

  // The scripts bind the advert offers themselves, and an object without its id posts nothing.
  Click(shop->FindItem(11000)->Owner().Find("WATCH"));
  // The id that a click posts comes from GameIndexComponent. FindItem does not depend on it and
  // still finds 11001 once it is gone.
  shop->FindItem(11001)->Owner().GetComponent<GameIndexComponent>()->Destroy();
  RunFrames();
  Click(shop->FindItem(11001)->GameObject());
  EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(Shop, TheTextsComeByKindAndAPriceFromItsRow) {
  const Ref<StoreManager> shop = AddShop(StoreManager::ShopLayout::All);
  // The expected texts are looked up by key in the loaded language, so a changed translation does
  // not break the test. For a price the key is "text_app." followed by the row's cost, such as
  // text_app.gold1.
  shop->ApplyLanguage();
  const auto text = [](const Ref<Label>& label) { return label->Text(); };
  const auto find = [](std::string_view key) { return MBLocalization::Text(key); };
  EXPECT_EQ(text(shop->FindItem(81000)->ItemTitle()), find("text_app.ShopUI-Bundle1Name"));
  EXPECT_EQ(text(shop->FindItem(83000)->ItemTitle()), find("text_app.ShopUI-Bundle3Name"));
  EXPECT_EQ(text(shop->FindItem(11006)->ItemTitle()), find("text_app.TODO-NOADS"));
  EXPECT_EQ(text(shop->FindItem(93000)->ItemTitle()), find("text_app.TODO-RESTORE"));
  EXPECT_EQ(text(shop->FindItem(12000)->ItemDescr()), find("text_app.ShopUI-Chest2Desc"));
  EXPECT_EQ(text(shop->FindItem(11000)->CostNumber()), find("text_app.CLICK-WATCH-AD"));
  EXPECT_EQ(text(shop->FindItem(11007)->CostNumber()), find("text_app.pack1"));
  EXPECT_EQ(text(shop->FindItem(11001)->CostNumber()), find("text_app.gold1"));
}

TEST_F(Shop, ScriptsFindOffersDrawBoostersAndFlyShapes) {
  const Ref<StoreManager> shop = AddShop(StoreManager::ShopLayout::All);
  SetGlobalObject("shop", shop);
  // Of the three BoosterFlyMove calls just the first starts a flight; a nil shop and shape 9 are
  // ignored without an error.
  RunScript(R"(
    assert(PlumoStore.GetBuyItem(shop, 11007).name == "pack1")
    assert(PlumoStore.GetBuyItem(shop, 11009) == nil and PlumoStore.GetBuyItem(nil, 11007) == nil)
    for _ = 1, 20 do
      local id, count = PlumoStore.GetBoosterRandom()
      assert(id >= 21001 and id <= 21003 and count == 1)
    end
    PlumoStore.BoosterFlyMove(shop, 0, {x = 0, y = 0, z = 0}, {x = 1, y = 1, z = 0})
    PlumoStore.BoosterFlyMove(nil, 0, {x = 0, y = 0, z = 0}, {x = 1, y = 1, z = 0})
    PlumoStore.BoosterFlyMove(shop, 9, {x = 0, y = 0, z = 0}, {x = 1, y = 1, z = 0})
  )");
  // Counted after the script, so the flying shape is included. It is gone once it has landed,
  // hence one child fewer at the end.
  const size_t offers = shop->Owner().Children().size();
  RunFrames(12);
  // The flight is still under way after 12 frames and has posted its single event by frame 32.
  EXPECT_THAT(TakeEvents(), IsEmpty());
  RunFrames(20);
  EXPECT_THAT(TakeEvents(), ElementsAre("ZAMBRO_FLUSH_GOLD"));
  EXPECT_EQ(shop->Owner().Children().size(), offers - 1);
}

TEST_F(Shop, ACoinFlightCallsItsFunctionOnceAndNilIsNone) {
  // finished and seconds must be globals, because a later script reads them and locals end with
  // their own chunk. An explicit nil is accepted as no function, while leaving the argument out
  // raises the converter's error.
  RunScript(R"(
    finished = 0
    local from, to = {x = 0, y = 0, z = 0}, {x = 1, y = 1, z = 0}
    seconds = PlumoStore.CoinFlyingMove(1, 20, from, to, function() finished = finished + 1 end)
    PlumoStore.CoinFlyingMove(1, 20, from, to, nil)
    local ok, message = pcall(PlumoStore.CoinFlyingMove, 1, 20, from, to)
    assert(not ok and message:find("Converter : bad function"), message)
  )");
  RunFrames(240);
  RunScript("assert(finished == 1 and seconds > 2, finished)");
}

TEST_F(Shop, AnAdvertWaitsItsCoolDownFromItsLastWatch) {
  using Clock = double (*)();
  const auto coolDown = [](int32_t id) { return static_cast<double>(GameDefine::GetInt(id)); };
  // The functions return the seconds still to wait, not a time of day. With a fresh save the
  // diamond advert counts as watched an hour ago and the chest advert two hours ago.
  EXPECT_NEAR(StoreManager::WatchDiamondAdLastTime(), coolDown(540) - 3600, 1);
  EXPECT_NEAR(StoreManager::WatchChestAdLastTime(), coolDown(541) - 7200, 1);
  for (const auto& [write, watch, id] :
       {std::tuple<void (*)(), Clock, int32_t>(StoreManager::WriteDiamondAdLastTime,
                                               StoreManager::WatchDiamondAdLastTime, 540),
        std::tuple<void (*)(), Clock, int32_t>(StoreManager::WriteChestAdLastTime,
                                               StoreManager::WatchChestAdLastTime, 541)}) {
    // Writing restarts the full wait. Five seconds past its end the value is -5: it goes on below
    // zero instead of stopping there, so a caller must take zero or less as ready.
    write();
    EXPECT_NEAR(watch(), coolDown(id), 1);
    clocks::Skip(coolDown(id) + 5);
    RunFrames();
    EXPECT_NEAR(watch(), -5, 1);
  }
  EXPECT_EQ(GameSave::GetUserPref()->LastShopChestAdWatchedTime.ToUnixSeconds(),
            GameSave::GetInstance().mCurrentUserPref->LastShopChestAdWatchedTime.ToUnixSeconds());

  // With the sign "Dev" the wait is ten seconds whatever the table says. The sign is global and is
  // set to "Pro" again afterwards.
  AssetBundleUri::m_app_sign = "Dev";
  StoreManager::WriteChestAdLastTime();
  EXPECT_NEAR(StoreManager::WatchChestAdLastTime(), 10, 1);
  AssetBundleUri::m_app_sign = "Pro";

  // Without user preferences reading gives 0, that is no wait, and writing has to return without
  // doing harm; the last call passes by not failing.
  GameSave::GetInstance().mCurrentUserPref.reset();
  EXPECT_EQ(StoreManager::WatchChestAdLastTime(), 0);
  StoreManager::WriteChestAdLastTime();
}

}  // namespace
}  // namespace zambro::test
