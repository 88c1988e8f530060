// The tribe game as scripts reach it: "TribeManager", the tutorial's click and the stage page's slots.
#include <gmock/gmock.h>

#include "meta/tribes/tribe_stage.h"
#include "support/script_test.h"
#include "support/table_rows.h"
#include "ui/frames/frame_registry.h"
#include "ui/script_api/tag_components.h"

namespace zambro::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Runs script calls against a scene made by hand and keeps each posted event as its name followed
// by its arguments, parted by spaces.
class TribeScripts : public ScriptTest {
 protected:
  TribeScripts() {
    M5UI2DParent::mObserver = [this](std::string_view name, M5UI2DParent::EventArgs args) {
      std::string& event = mEvents.emplace_back(name);
      for (const Variant& argument : args) event += " " + ToString(argument);
    };
  }
  // The observer is static and holds a pointer to this fixture, so it must be cleared before the
  // fixture goes, or a later post would write into a dead object.
  ~TribeScripts() override { M5UI2DParent::mObserver = nullptr; }

  // A tribe on screen, made by hand, with the holder of one building.
  Ref<SceneObject> AddTribe() {
    // The object has the tag "Tribe" but no tribe component, and TribeManager did not create it.
    // Lookups by tag find it, while the manager still has no current tribe.
    const Ref<SceneObject> tribe = SceneObject::Create("Tribe");
    tribe->SetTag("Tribe");
    const Ref<SceneObject> scroll =
        SceneObject::Create("ScrollObject", SceneObject::Create("ScrollView", tribe));
    const Ref<SceneObject> holder = SceneObject::Create("Holder", SceneObject::Create("110100", scroll));
    // The id is that of the building itself, which stands for level 0, and it is the number the
    // click's event carries below.
    holder->AddComponent<BuildIdComponent>()->IdUpgrade = 110100;
    SceneObject::Create("110100", SceneObject::Create("BonusGemCtrl", scroll));
    SetGlobal("scroll", scroll);
    return tribe;
  }

  std::vector<std::string> mEvents;
};

// select('#', ...) counts the returned values, which tells a call that returns nothing (0) from
// one that returns nil (1). Comparing with nil alone could not tell them apart.
TEST_F(TribeScripts, NoTribeGivesNoValueAndAMissingPartGivesNil) {
  EXPECT_EQ(Eval<int>("select('#', TribeManager.GetScrollCtrl())"), 0);
  EXPECT_EQ(Eval<int>("select('#', TribeManager.GetBonusCtrl(nil, '110100'))"), 0);

  const Ref<SceneObject> tribe = AddTribe();
  EXPECT_EQ(Eval<std::string>("TribeManager.GetScrollCtrl().name"), "ScrollObject");
  EXPECT_EQ(Eval<std::string>("TribeManager.GetBonusCtrl(scroll, '110100').name"), "110100");
  EXPECT_TRUE(Eval<bool>("TribeManager.GetBonusCtrl(scroll, '110200') == nil"));
  // The tagged tribe stays and only its scroll view goes, so the call now returns one value, nil.
  tribe->Find("ScrollView")->Destroy();
  RunFrames();
  EXPECT_EQ(Eval<int>("select('#', TribeManager.GetScrollCtrl())"), 1);
  EXPECT_TRUE(Eval<bool>("TribeManager.GetScrollCtrl() == nil"));
}

// The parser's exception reaches the script as an error with its message. An empty text is no
// error but the empty object: building 110100 is then at level 0 of 1, and the tribe is not
// complete. 1001 is level 1 of 1, so it is.
TEST_F(TribeScripts, AProgressThatIsNoObjectOfIntegersIsTheScriptsError) {
  LoadTable("tribe_list", "id\tTitle\tIconAddr\tBuildArgs\tSoundID\tStatus\n110\t\t\t110100-1\t0\t1\n");
  SetGlobal("stage", SceneObject::Create("Stage"));
  EXPECT_THAT(ErrorOf("TribeManager.CreateTribe(stage, 110, '[1]')"), HasSubstr("no JSON object"));
  EXPECT_THAT(ErrorOf("TribeManager.GetTribeIsComplete(110, '{\"110100\": \"1\"}')"),
              HasSubstr("110100 is no integer"));
  EXPECT_FALSE(Eval<bool>("TribeManager.GetTribeIsComplete(110, '')"));
  EXPECT_TRUE(Eval<bool>("TribeManager.GetTribeIsComplete(110, '{\"110100\": 1001}')"));
}

// The level has its row and a tagged tribe is on screen, so the lack of a current tribe is the
// only thing left to stop the upgrade.
TEST_F(TribeScripts, AnUpgradeWithoutACurrentTribeDoesNothing) {
  LoadTable("build_list", "id\tIconAddr\tCost\tAddPct\tBonusGem\n110101\t\t30\t0\t2\n");
  AddTribe();
  Run("TribeManager.BuildUpgrade(110101)");
  EXPECT_THAT(mEvents, IsEmpty());
}

// The first call finds no tribe and the second no such building. Neither posts an event or raises
// an error, so the single event comes from the third call.
TEST_F(TribeScripts, TheTutorialClicksTheBuildingItNames) {
  Run("TutorialManager.BuildTutorial('110100')");
  AddTribe();
  Run("TutorialManager.BuildTutorial('110200')");
  Run("TutorialManager.BuildTutorial('110100')");
  EXPECT_THAT(mEvents, ElementsAre("TRIBE_BUILDING_UPGRADE 110100"));
}

// The last argument may be nil but must be passed: an explicit nil means no function, while a call
// with four arguments fails in the conversion.
TEST_F(TribeScripts, GemsFlyWithoutAFunctionButNotWithoutTheArgument) {
  EXPECT_GT(
      Eval<float>("TribeManager.PlayGemFlyingMove(2, 0, {x = 0, y = 0, z = 0}, {x = 1, y = 1, z = 0}, nil)"),
      0.f);
  EXPECT_THAT(ErrorOf("TribeManager.PlayGemFlyingMove(2, 0, {x = 0, y = 0, z = 0}, {x = 1, y = 1, z = 0})"),
              HasSubstr("Converter : bad function"));
}

// The middle argument, 1.5, becomes the scale of the "ScaleFixer" child on all three axes. The
// slot named "Bare" has no such child, and its call must pass without a fault.
TEST_F(TribeScripts, AStageSlotScalesItsContentAndRefusesOtherHandles) {
  const Ref<SceneObject> slot = SceneObject::Create("Slot");
  const Ref<SceneObject> fixer = SceneObject::Create("ScaleFixer", slot);
  const Ref<TribeStageUICtrl> stage = slot->AddComponent<TribeStageUICtrl>();
  stage->SetGid(7);
  stage->UpdateScale(0.f, 1.5f, 1.f);
  EXPECT_EQ(fixer->GetTransform().LocalScale(), Vec3(1.5f));
  SceneObject::Create("Bare")->AddComponent<TribeStageUICtrl>()->UpdateScale(0.f, 1.5f, 1.f);

  SetGlobal("slot", stage);
  // A transform is a valid handle of the wrong type, so the calls below must fail on the type
  // check. The message for GO_index names the field behind it, gid.
  SetGlobal("other", slot->GetTransform());
  EXPECT_EQ(Eval<int>("slot.GO_index"), 7);
  Run("TribeStageUICtrl.ResetItem(slot)");
  EXPECT_EQ(ErrorOf("TribeStageUICtrl.ResetItem(other)"),
            "invalid arguments to method: TribeStageUICtrl.ResetItem");
  EXPECT_THAT(ErrorOf("TribeStageUICtrl.GO_index[1](other)"),
              HasSubstr("invalid arguments to method: TribeStageUICtrl.gid"));
}

}  // namespace
}  // namespace zambro::test
