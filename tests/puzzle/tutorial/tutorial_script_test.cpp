// "TutorialManager" as scripts reach it, away from a board: curtains, the building arrows and the flags.
#include "board_view/hud/tutorial_curtains.h"
#include "core/save/game_save.h"
#include "support/script_test.h"
#include "ui/widgets/lazy_texture.h"

namespace zambro::test {
namespace {

using TutorialScripts = ScriptTest;

TEST_F(TutorialScripts, TheCurtainsCloseWithAPictureUnlessAskedAndIgnoreOtherObjects) {
  const Ref<SceneObject> curtains = SceneObject::Create("Curtains");
  const Ref<NGUILazyTexture> cloth = SceneObject::Create("pnlEmpty", SceneObject::Create("Top2NSA", curtains))
                                         ->AddComponent<NGUILazyTexture>();
  const Ref<SceneObject> bottom = SceneObject::Create("Bott2NSA", curtains);
  SceneObject::Create("pnlEmpty", bottom);
  // The distance down to B3 sets how tall the cloth in the other half becomes: 301.7 turns into a
  // height of 302.
  SceneObject::Create("B3", bottom)->GetTransform().SetLocalPosition({0.f, -301.7f, 0.f});
  curtains->AddComponent<CurtainEndCtrl>();
  SetGlobal("curtains", curtains);
  SetGlobal("plain", SceneObject::Create("Plain"));

  // Without a second argument the cloth gets its picture. Passing true clears it, which the second
  // call shows on the same curtain.
  Run("TutorialManager.CurtainFull(curtains)");
  EXPECT_EQ(cloth->fileUri(), "addons/textures/top-b");
  EXPECT_EQ(cloth->Height(), 302);
  Run("TutorialManager.CurtainFull(curtains, true)");
  EXPECT_EQ(cloth->fileUri(), "");

  // None of these calls names a usable curtain: the object has no CurtainEndCtrl, or the argument
  // is missing or nil. They must pass without effect, so the cloth still has no picture
  // afterwards.
  for (const char* call :
       {"TutorialManager.ShowCurtain(plain)", "TutorialManager.ShowCurtain()",
        "TutorialManager.CurtainFull(plain, true)", "TutorialManager.SetCurtainVirtualBrick(nil, plain)"}) {
    Run(call);
  }
  EXPECT_EQ(cloth->fileUri(), "");
}

TEST_F(TutorialScripts, AnArrowAtAnUpgradeTurnsTheTutorialOnEvenOutsideAGame) {
  const Ref<SceneObject> arrow = SceneObject::Create("Arrow");
  SceneObject::Create("imgArrow", arrow);
  SetGlobal("arrow", arrow);
  SetGlobal("target", SceneObject::Create("Target"));
  // GameSave is a single instance, so the flag is set explicitly to make sure that the later true
  // comes from the script call.
  GameSave::GetInstance().mTutorialMode = false;

  // The target alone changes nothing. The mode switches on once the call also brings an arrow to
  // place.
  Run("TutorialManager.RadarAddToUpgrade(target)");
  EXPECT_FALSE(GameSave::GetInstance().mTutorialMode) << "without an arrow";
  Run("TutorialManager.RadarAddToUpgrade(target, arrow)");
  EXPECT_TRUE(GameSave::GetInstance().mTutorialMode);
  // 1.28 is the size from which the arrow's breathing starts, so reading it straight after the
  // call shows that the animation has begun.
  EXPECT_FLOAT_EQ(arrow->GetTransform().LocalScale().x, 1.28f);
}

TEST_F(TutorialScripts, TheBuildingArrowPointsOnlyWhereTheBuildingHasAPivot) {
  const Ref<SceneObject> tribe = SceneObject::Create("Tribe");
  tribe->SetTag("Tribe");
  // The names and the nesting imitate the tribe's view: a tagged root, the scroll objects, then a
  // building named by its id with a Pivot inside. Only building 110100 is put there.
  const Ref<SceneObject> scroll =
      SceneObject::Create("ScrollObject", SceneObject::Create("ScrollView", tribe));
  SceneObject::Create("Pivot", SceneObject::Create("110100", scroll));
  const Ref<SceneObject> arrow = SceneObject::Create("Arrow");
  SceneObject::Create("imgArrow", arrow);
  SetGlobal("arrow", arrow);

  // Building 110200 is not in the scene, so the arrow keeps scale 1 and no animation starts.
  // Asking for the wrong building first also shows that the later 1.28 is due to the second call.
  Run("TutorialManager.RadarAddToBuild(arrow, '110200')");
  EXPECT_FLOAT_EQ(arrow->GetTransform().LocalScale().x, 1.f);
  Run("TutorialManager.RadarAddToBuild(arrow, '110100')");
  EXPECT_FLOAT_EQ(arrow->GetTransform().LocalScale().x, 1.28f);
}

TEST_F(TutorialScripts, WithoutAPreferenceRecordTheTribeFlagHasNoValue) {
  GameSave::GetInstance().mCurrentUserPref.reset();
  // In Lua, select('#', ...) counts the values passed on. A function returning nil would give 1,
  // so 0 means that it returned nothing at all.
  EXPECT_EQ(Eval<int>("select('#', TutorialManager.GetTribeIsPlayed())"), 0);
  // Writing the flag without a record is ignored. It does not create the record, which has to
  // exist before the flag can be stored and read back.
  Run("TutorialManager.WriteTribeIsPlayed(true)");
  EXPECT_FALSE(GameSave::GetInstance().mCurrentUserPref.has_value());

  GameSave::GetInstance().mCurrentUserPref.emplace();
  Run("TutorialManager.WriteTribeIsPlayed(true)");
  EXPECT_TRUE(Eval<bool>("TutorialManager.GetTribeIsPlayed()"));
}

}  // namespace
}  // namespace zambro::test
