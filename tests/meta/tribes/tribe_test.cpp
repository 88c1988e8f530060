/*
 * Builds the small world the tribe tests run in from templates written as JSON, and reads its
 * state back for them. The constructor registers the component types, adds templates, texts and
 * pictures, starts the store, loads the tables and then puts the UI root and the stage on screen.
 * After that, Create lays out tribe 110 from a progress text, and the lookups walk by name from
 * the current tribe's scroll object, so they need a Create first. Posted events and analytics are
 * collected through static hooks, which the destructor takes down again.
 */
#include "meta/tribes/tribe_test.h"

#include <fmt/format.h>

#include "board_view/components.h"
#include "meta/components.h"
#include "meta/tribes/bonus_gem.h"
#include "meta/tribes/tribe_data.h"
#include "meta/tribes/tribe_manager.h"
#include "platform/assets/object_template.h"
#include "platform/widgets/event_camera.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "services/analytics/analytics.h"
#include "support/table_rows.h"
#include "tables/localization/localization.h"
#include "ui/components.h"
#include "ui/frames/frame_registry.h"
#include "ui/script_api/tag_components.h"
#include "ui/widgets/lazy_texture.h"

namespace zambro::test {
namespace {

// One bare particle player serves for every effect, so tests can find an effect by its component
// and count effects by their objects.
constexpr std::string_view kEffect = R"({"components": [{"type": "RFX4_TrailParticlePlayer"}]})";

// Each building stands 300 units right of the last, and its pivot 50 above its holder.
std::string BuildingDescription(int building, int index) {
  // Four buildings stand at x = -450, -150, 150 and 450, centred on 0. Doubled braces are fmt's
  // way to write a single one, so the JSON braces are doubled and only the lone pairs are filled
  // in.
  return fmt::format(R"({{"name": "{}", "position": [{}, 0], "children": [
      {{"name": "Holder", "components": [{{"type": "NGUILazyTexture"}}, {{"type": "BoxCollider"}}]}},
      {{"name": "Pivot", "position": [0, 50]}}]}})",
                     building, -450 + 300 * index);
}

std::string TribeDescription(const std::vector<int>& buildings) {
  // The background comes first and without a comma. Each building then brings its own leading
  // comma, so the JSON is valid even for an empty list of buildings.
  std::string children =
      R"({"name": "BG", "components": [{"type": "Widget", "mWidth": 1600, "mHeight": 1400}]})";
  // The place follows from the index in the list, not from the id: without 110200, building 110300
  // would move up to x = -150.
  for (size_t i = 0; i < buildings.size(); ++i)
    children += ", " + BuildingDescription(buildings[i], static_cast<int>(i));
  // The tag and the names "ScrollView" and "ScrollObject" are what the tests search by, so a
  // change here has to be made in Scroll() too.
  return fmt::format(R"({{"tag": "Tribe", "components": [{{"type": "TribeCtrl110100"}}],
      "children": [{{"name": "ScrollView", "children": [{{"name": "ScrollObject",
        "components": [{{"type": "Z3OVScrollObjects"}}], "children": [{}]}}]}}]}})",
                     children);
}

}  // namespace

TribeTest::TribeTest(std::vector<int> buildings) {
  // The templates below name components by their type, so the types are registered before anything
  // is instantiated.
  RegisterUiComponents();
  RegisterBoardViewComponents();
  RegisterMetaComponents();
  // The path comes from the tribe class itself, so the template stays where that class declares
  // it.
  AddTemplate(std::string(TribeCtrl110100::kMember.file), TribeDescription(buildings));
  AddTemplate("Game/Effect/eff_UpgradeSmoke_01", std::string(kEffect));
  AddTemplate("Game/Effect/eff_LevelUp_001", std::string(kEffect));
  AddTemplate("addons/plumos/PS_SANJIAO", std::string(kEffect));
  AddTemplate("addons/plumos/BonusBubble");
  AddTemplate("addons/plumos/TribeBuildItem", R"({"components": [{"type": "TribeBuildItem"}], "children": [
      {"name": "PRO", "children": [
        {"name": "From", "components": [{"type": "NGUILazyTexture"}]}, {"name": ">"},
        {"name": "To", "components": [{"type": "NGUILazyTexture"}]}]},
      {"name": "COST", "children": [{"name": "TEXT", "components": [{"type": "Label"}]}]},
      {"name": "BUTTON", "components": [{"type": "BoxCollider"}, {"type": "NGUILazyTexture"}],
        "children": [{"name": "X", "components": [{"type": "Label"}]}]},
      {"name": "STATUS", "children": [
        {"name": "1", "components": [{"type": "SpriteWidget"}]}, {"name": "2", "components": [{"type": "SpriteWidget"}]},
        {"name": "3", "components": [{"type": "SpriteWidget"}]}, {"name": "4", "components": [{"type": "SpriteWidget"}]},
        {"name": "5", "components": [{"type": "SpriteWidget"}]}]}]})");
  // "Child", "Settings" and "TopSticker" hold names of objects in this same template. Renaming an
  // object means changing the field that refers to it as well.
  AddTemplate("fixtures/BuildList", R"({"components": [{"type": "TribeBuildListUICtrl", "Child": "Rows",
      "Settings": "Settings"}], "position": [0, 100], "children": [
      {"name": "iframe", "components": [{"type": "SpriteWidget"}]},
      {"name": "Rows", "components": [{"type": "Z3OVScrollObjects"}]},
      {"name": "Settings", "components": [{"type": "M3SVSettings", "TopSticker": "Sticker"}],
        "children": [{"name": "Sticker"}]}]})");
  // Here too the component's fields name their objects: "GoodsCtrl" refers to "Goods" and
  // "BuildLevelCtrl" to "Last".
  AddTemplate("fixtures/BuildScreen", R"({"components": [{"type": "TribeBuildUICtrl", "Child": "Child",
      "Condition": "Condition", "GoodsCtrl": "Goods", "BuildLevelCtrl": "Last"}], "position": [0, 100], "children": [
      {"name": "iframe", "components": [{"type": "SpriteWidget"}]},
      {"name": "Child", "children": [
        {"name": "BuildFrom", "children": [{"name": "Icon", "components": [{"type": "NGUILazyTexture"}]},
          {"name": "TEXT", "components": [{"type": "Label"}]}]},
        {"name": "BuildTo", "children": [{"name": "Icon", "components": [{"type": "NGUILazyTexture"}]},
          {"name": "TEXT", "components": [{"type": "Label"}]}]},
        {"name": "To"}]},
      {"name": "Condition", "position": [0, 40], "children": [
        {"name": "TITLE", "children": [{"name": "TEXT", "components": [{"type": "Label"}]}]},
        {"name": "GoldLine", "children": [{"name": "1", "children": [{"name": "TEXT", "components": [{"type": "Label"}]}]}]},
        {"name": "Upgrade", "children": [{"name": "TEXT", "components": [{"type": "Label"}]}]}]},
      {"name": "Goods", "children": [{"name": "TextTitle", "components": [{"type": "Label"}]}, {"name": "STATUS"},
        {"name": "TextPercent", "components": [{"type": "Label"}]}]},
      {"name": "Last", "children": [{"name": "Icon", "components": [{"type": "NGUILazyTexture"}]},
        {"name": "TEXT", "components": [{"type": "Label"}]}]}]})");
  AddRaw("l10n-stable/en_us/text/text_app",
         "ButtonBuild\tBuild\nButtonUpgrade\tUpgrade\nButtonInfo\tInfo\nGameUI-Rank\tLv.\n"
         "UpgradeRequirementsTitle\tNeeds\n");
  AddTemplate("ui", R"({"components": [{"type": "WidgetRoot"}],
      "children": [{"name": "Camera", "components": [{"type": "Camera"}, {"type": "EventCamera"}]}]})");
  // The width comes from the last digit of the id, so 110103 gets 100 + 2 * 3 = 106. Different
  // widths let a test see which level's picture gave a widget its size. This works for levels of
  // one digit only.
  for (const std::string_view level : {"110101", "110102", "110103", "110201", "110202", "110301", "110401"})
    AddTexture("tribes/" + std::string(level), 100 + 2 * (level.back() - '0'), 80);
  StartStoreAndPools();
  LoadTable("tribe_list", kTribeList);
  LoadTable("build_list", kBuildList);
  MBLocalization::Init();

  mAnalytics = AnalyticsStandIn::Install();
  GoogleFirebaseMgr::Init();
  // An event becomes one string, its name and then each argument after a space, such as
  // "TRIBE_BUILDING_COMPLETE 110100 1001". Tests can thus compare names, arguments and order in
  // one list.
  M5UI2DParent::mObserver = [this](std::string_view name, M5UI2DParent::EventArgs args) {
    std::string& event = mEvents.emplace_back(name);
    for (const Variant& argument : args) event += " " + ToString(argument);
  };
  mRoot = PkgBundleMgr::Load<ObjectTemplate>("ui")->Instantiate(nullptr);
  // Canvas and camera are static and are set to this fixture's own root before the stage or any
  // tribe is made.
  M5UI2DParent::ParentCanvas = mRoot;
  M5UI2DParent::NGUICamera = mRoot->GetComponentInChildren<EventCamera>();
  mStage = SceneObject::Create("Stage", mRoot);
  RunFrames();
  // What the setup logged is thrown away, so a test that takes the problems sees only those it
  // caused.
  mLog.TakeNotes();
}

TribeTest::~TribeTest() {
  // Both hooks are static and outlive the fixture. The observer holds a pointer to this object and
  // has to go with it.
  M5UI2DParent::mObserver = nullptr;
  GoogleFirebaseMgr::mClient.reset();
}

std::vector<AnalyticsEvent> TribeTest::TakeAnalytics() {
  // The events are copied and then cleared, so each call gives only those logged since the last
  // one.
  std::vector<AnalyticsEvent> events(mAnalytics->mEvents.begin(), mAnalytics->mEvents.end());
  mAnalytics->mEvents.clear();
  return events;
}

Ref<TribeCtrl> TribeTest::Create(std::string_view progress) {
  // The result is whichever tribe is current after the call. A malformed text throws from Parse
  // before the manager is reached.
  TribeManager::CreateTribe(mStage, 110, TribeProgress::Parse(progress));
  return Cast<TribeCtrl>(TribeManager::GetTribeCtrl());
}

Ref<SceneObject> TribeTest::Scroll() const {
  const Ref<TribeCtrlBase> tribe = TribeManager::GetTribeCtrl();
  // Without a current tribe this is null. The other lookups use the result unchecked, so they may
  // be called only while a tribe is current.
  return tribe ? tribe->Owner().Find("ScrollView/ScrollObject") : nullptr;
}

Ref<SceneObject> TribeTest::Holder(int building) const {
  // A building left out of the template gives null here.
  return Scroll()->Find(fmt::format("{}/Holder", building));
}

Ref<SceneObject> TribeTest::Pivot(int building) const {
  return Scroll()->Find(fmt::format("{}/Pivot", building));
}

Ref<SceneObject> TribeTest::Bubble(int building) const {
  // Bubbles hang under "BonusGemCtrl", not under their building, and are named by the building's
  // id without the level. The result is null until a bubble has been made.
  return Scroll()->Find(fmt::format("BonusGemCtrl/{}", building));
}

int TribeTest::IdOf(int building) const {
  // The id is the building's plus its level: 110102 is building 110100 at level 2, and 110100
  // itself means not yet built.
  return Holder(building)->GetComponent<BuildIdComponent>()->IdUpgrade;
}

int TribeTest::GemOf(int building) const {
  return Holder(building)->GetComponent<BounsGemComponent>()->BounsGem();
}

std::string TribeTest::PictureOf(int building) const {
  return Holder(building)->GetComponent<NGUILazyTexture>()->fileUri();
}

}  // namespace zambro::test
