#include "puzzle/boosters/booster_manager.h"

#include <array>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/assets/asset_reader.h"
#include "platform/assets/object_template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite_widget.h"
#include "puzzle/board/board_test.h"
#include "scripting/script_api.h"
#include "ui/frames/finders.h"
#include "ui/widgets/interactable.h"

namespace zambro::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::string_view kButton = R"({"components": [{"type": "BoxCollider"}], "children": [
    {"name": "PlusSignCounter", "components": [{"type": "SpriteWidget"}], "children": [
      {"name": "imgPlusSign", "components": [{"type": "SpriteWidget"}]}, {"name": "imgLocked"},
      {"name": "COUNT", "components": [{"type": "Label"}]}]},
    {"name": "GraySprite"}, {"name": "FullSprite"}]})";

constexpr std::array kButtonNames{"ElectricBooster", "CleanColorBooster", "WrenchBooster"};

// The board with its three booster buttons, whose requests cannot start a show: no booster is in stock.
class Boosters : public BoardTest {
 protected:
  Boosters() {
    const Ref<SceneObject> parent = SceneObject::Create("Boosters", &mBoard->Owner());
    const AssetPtr<ObjectTemplate> button = ParseTemplate("BoosterButton", kButton);
    for (const std::string_view name : kButtonNames) button->Instantiate(parent)->SetName(std::string(name));
    mBoard->BoardBooster = parent;
    SetStock(0, 0, 0);
  }

  static void SetStock(int32_t blowing, int32_t cleanColor, int32_t wrench) {
    Save().mCurrentGameBoosters =
        GameInBoosters{{{.BoosterName = BoosterTypeEnum::BlowingBrick, .Count = blowing},
                        {.BoosterName = BoosterTypeEnum::CleanColor, .Count = cleanColor},
                        {.BoosterName = BoosterTypeEnum::WrenchBoard, .Count = wrench}}};
  }

  // The script's value of the expression.
  static int Evaluate(const std::string& expression) {
    RunScript("test_value = " + expression);
    const auto guard = LuaToAddonMgr::MakeGuard();
    lua_getglobal(LuaToAddonMgr::m_L, "test_value");
    return Get<int>(-1);
  }

  static std::vector<int> Requests() {
    std::vector<int> results;
    for (const std::string_view request : {"ClickToUseElectric", "ClickToCleanColors", "ClickToUseSmasher"})
      results.push_back(Evaluate(Format("BoosterManager.{0}()", request)));
    return results;
  }

  // Whether each button is drawn locked; a button drawn half locked fails the test.
  static std::vector<bool> DrawnLocked() {
    std::vector<bool> locks;
    for (const std::string_view name : kButtonNames) {
      const Ref<SceneObject> button = SlidePuzzle::GetBoosterTransform(name);
      const bool isLocked = button->Find("GraySprite")->IsActiveSelf();
      EXPECT_EQ(button->Find("PlusSignCounter/imgLocked")->IsActiveSelf(), isLocked) << name;
      EXPECT_EQ(M5UIPrefs::FindCallSprite(button, "PlusSignCounter")->IsEnabled(), !isLocked) << name;
      EXPECT_EQ(button->Find("PlusSignCounter/imgPlusSign")->IsActiveSelf(), !isLocked) << name;
      EXPECT_EQ(button->Find("PlusSignCounter/COUNT")->IsActiveSelf(), !isLocked) << name;
      EXPECT_EQ(button->Find("FullSprite")->IsActiveSelf(), !isLocked) << name;
      EXPECT_EQ(button->GetComponent<InteractableComponent>()->interactable(), !isLocked) << name;
      locks.push_back(isLocked);
    }
    return locks;
  }

  // The badge's sprite, whether the plus sign shows, and the count's text.
  static std::string Badge(std::string_view name) {
    const Ref<SceneObject> button = SlidePuzzle::GetBoosterTransform(name);
    return Format("{0} {1} '{2}'", M5UIPrefs::FindCallSprite(button, "PlusSignCounter")->SpriteName(),
                  M5UIPrefs::FindCallSprite(button, "PlusSignCounter/imgPlusSign")->IsEnabled() ? "+" : "-",
                  M5UIPrefs::FindCallText(button, "PlusSignCounter/COUNT")->Text());
  }
};

// A booster opens with the rank, one more at each of the first three, and none before the tutorial was played
// or without a place in the stock; an open one without stock is refused as such.
TEST_F(Boosters, EachOpensAtItsRankOnceTheTutorialWasPlayed) {
  constexpr int kLocked = -1;
  constexpr int kNone = -2;
  struct Case {
    bool isTutorialPlayed;
    int32_t rank;
    std::vector<int> results;
  };
  for (const Case& c : {Case{true, 0, {kLocked, kLocked, kLocked}}, Case{true, 1, {kNone, kLocked, kLocked}},
                        Case{true, 2, {kNone, kNone, kLocked}}, Case{true, 3, {kNone, kNone, kNone}},
                        Case{false, 3, {kLocked, kLocked, kLocked}}}) {
    Save().mCurrentUserPref->TutorialIsPlayed = c.isTutorialPlayed;
    Save().mPlayerRank = c.rank;
    Load();
    EXPECT_EQ(Requests(), c.results) << "rank " << c.rank;
    std::vector<bool> locks;
    for (const int result : c.results) locks.push_back(result == kLocked);
    EXPECT_EQ(DrawnLocked(), locks) << "rank " << c.rank;
  }

  // Without preferences only the rank counts; a booster missing from the stock stays locked.
  Save().mCurrentUserPref.reset();
  Save().mCurrentGameBoosters->BoosterList.pop_back();
  RunScript("BoosterManager.TestForPrepare()");
  EXPECT_THAT(Requests(), ElementsAre(kNone, kNone, kLocked));
  EXPECT_THAT(DrawnLocked(), ElementsAre(false, false, true));
}

// A count set by a script is drawn at once, told to no one and saved with nothing; a redraw that tells posts
// the count even after the buttons have been forgotten.
TEST_F(Boosters, ACountIsDrawnAtOnceAndToldOnlyWhenAsked) {
  Save().mPlayerRank = 3;
  SetStock(2, 0, 1);
  GameSave::SaveGameBoostersList();
  Load();
  EXPECT_EQ(Badge("ElectricBooster"), "BottomUi-Circle - '2'");
  EXPECT_EQ(Badge("CleanColorBooster"), "BottomUi-Empty + ''");

  mEvents.clear();
  RunScript("BoosterManager.BlowingItemCount(0) BoosterManager.CleanColorItemCount(12)");
  EXPECT_EQ(Badge("ElectricBooster"), "BottomUi-Empty + ''");
  EXPECT_EQ(Badge("CleanColorBooster"), "BottomUi-Circle - '12'");
  EXPECT_THAT(mEvents, IsEmpty());
  EXPECT_EQ(GameSave::LoadGameBooster(),
            (GameInBoosters{{{.BoosterName = BoosterTypeEnum::BlowingBrick, .Count = 2},
                             {.BoosterName = BoosterTypeEnum::CleanColor, .Count = 0},
                             {.BoosterName = BoosterTypeEnum::WrenchBoard, .Count = 1}}}));

  // A count of none and one below it read alike.
  RunScript("BoosterManager.WrenchBoardItemCount(-3)");
  EXPECT_EQ(Badge("WrenchBooster"), "BottomUi-Empty + ''");
  EXPECT_EQ(Evaluate("BoosterManager.ClickToUseSmasher()"), -2);

  BoosterManager::CacheButton();
  EXPECT_FALSE(BoosterManager::GetBoosterButton(BoosterTypeEnum::CleanColor));
  BoosterManager::CheckAmountOfBoosterButtonStatus(GameSave::FindBoosterItem(BoosterTypeEnum::CleanColor),
                                                   true);
  BoosterManager::CheckAmountOfBoosterButtonStatus(nullptr, true);
  EXPECT_THAT(mEvents, ElementsAre("ZAMBRO_BOOST_ITEM_COUNT CleanColor 12"));
}

}  // namespace
}  // namespace zambro::test
