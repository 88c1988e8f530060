// A screen may lack any label, child or mark. Only the step that needs it is skipped, and nothing is logged.
#include "board_view/goals/goal_slot.h"
#include "board_view/goals/revival_summary.h"
#include "board_view/hud/banners.h"
#include "board_view/hud/board_fit.h"
#include "board_view/hud/board_header.h"
#include "board_view/hud/brick_count_pop.h"
#include "board_view/hud/rising_point.h"
#include "board_view/hud/tutorial_curtains.h"
#include "board_view/scenery/mage.h"
#include "platform/animation/animator.h"
#include "platform/scene/transform.h"
#include "platform/widgets/label.h"
#include "puzzle/board/board_test.h"

namespace zambro::test {
namespace {

using MissingChildren = BoardTest;

// The component sits alone on its object, so every child it looks up is absent.
template <class T>
Ref<T> Bare() {
  return SceneObject::Create("Bare")->AddComponent<T>();
}

// The child is made before the component is added, so it is already there if the component looks
// for it at once.
template <class T, class Child>
Ref<T> WithChild(const std::string& name) {
  const Ref<SceneObject> object = SceneObject::Create("Partial");
  SceneObject::Create(name, object)->AddComponent<Child>();
  return object->AddComponent<T>();
}

TEST_F(MissingChildren, TheRestOfEachDisplayStillPlays) {
  // Gives the board bricks, so that the upper curtain has a highest one to look for.
  Resume(SavedGame({"a.......", "b.......", "c.......", "d......."}));
  const auto text = Bare<RisingPointCtrl>();
  text->SetData("+8", Color::White(), RisingPointCtrl::kBlueOutline);
  const auto pop = Bare<PopBrickCountCtrl>();
  pop->Show();
  // Only the level-up label exists here, so the multiplier has nothing to write to while the
  // level-up still plays.
  const auto banners = WithChild<RisingMultiplierCtrl, Label>("PrefabLevelUp3");
  banners->PopRisingMultiplier("x2", 2);
  banners->PopLevelUpAnimation(2);
  const auto slot = Bare<GoalUi>();
  slot->ResetGoalUi(nullptr);
  slot->ItemCollected(1);
  const auto fit = Bare<BoardFillCtrl>();
  fit->DoSticker();
  const auto curtains = Bare<CurtainEndCtrl>();
  curtains->ShowCurtainTop();
  curtains->ShowCurtainVirtualBrick(nullptr);
  curtains->CurtainTopClose(true);
  Bare<BoardProgressCtrl>()->WriteCurrentScoreToGUI();
  Bare<GoalInfoRevival>()->Prepare();
  Bare<SabraEmotionCtrl>()->PlayEmotion("win", false, 0.f);
  WithChild<SabraMageCtrl, Animator>("Girl")->Sabra();

  RunFrames(90);
  // The text has removed itself on time although it had no label to show.
  EXPECT_FALSE(text);
  // The pop is still shown after 90 frames and has shrunk to nothing after 300, so its whole
  // course ran. The level-up label goes the same way, from active to hidden.
  EXPECT_FLOAT_EQ(pop->GetTransform().LocalScale().x, 0.8f);
  EXPECT_TRUE(banners->mLevelUpText->Owner().IsActiveSelf());
  // Without marks there is nothing to measure, so the fit keeps the scale it started with.
  EXPECT_EQ(fit->CurrentScale, 1.08f);
  RunFrames(210);
  EXPECT_FLOAT_EQ(pop->GetTransform().LocalScale().x, 0.f);
  EXPECT_FALSE(banners->mLevelUpText->Owner().IsActiveSelf());
}

}  // namespace
}  // namespace zambro::test
