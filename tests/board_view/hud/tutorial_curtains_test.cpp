// The tutorial's upper curtain reaches down to the highest brick, to the board's reference point or to the
// foot of the lower curtain, in whole even units.
#include "board_view/hud/tutorial_curtains.h"

#include "board_view/hud/board_fit.h"
#include "puzzle/board/board_test.h"
#include "ui/widgets/lazy_texture.h"

namespace zambro::test {
namespace {

constexpr std::string_view kPicture = "addons/textures/top-b";

// The curtains and the board's fit lie in the board's units. The upper curtain hangs from 500 units up; the
// lower curtain's foot is at -500.
class TutorialCurtains : public BoardTest {
 protected:
  TutorialCurtains() {
    const Ref<SceneObject> fit = SceneObject::Create("Fit", &mBoard->Owner());
    mBoard->BoardFillCtrl = fit;
    mBoard->mBoardFill = fit->AddComponent<BoardFillCtrl>();
    mBoard->mBoardFill->CurrentScale = 2.f;
    mReference = SceneObject::Create("Ref", fit);

    const Ref<SceneObject> curtains = SceneObject::Create("Curtains", &mBoard->Owner());
    const Ref<SceneObject> top = SceneObject::Create("Top2NSA", curtains);
    top->GetTransform().SetLocalPosition({0.f, 500.f, 0.f});
    mTop = SceneObject::Create("pnlEmpty", top)->AddComponent<NGUILazyTexture>();
    const Ref<SceneObject> bottom = SceneObject::Create("Bott2NSA", curtains);
    bottom->GetTransform().SetLocalPosition({0.f, -100.f, 0.f});
    mBottomCloth = SceneObject::Create("pnlEmpty", bottom);
    SceneObject::Create("B3", bottom)->GetTransform().SetLocalPosition({0.f, -400.f, 0.f});
    mCurtains = curtains->AddComponent<CurtainEndCtrl>();
    mBottomCloth->SetActive(false);
    mTop->Owner().SetActive(false);
  }

  int TopHeight() const {
    EXPECT_EQ(mTop->Width(), 800);
    return mTop->Height();
  }

  Ref<SceneObject> mReference;
  Ref<CurtainEndCtrl> mCurtains;
  Ref<NGUILazyTexture> mTop;
  Ref<SceneObject> mBottomCloth;
};

TEST_F(TutorialCurtains, TheUpperCurtainStopsAboveTheHighestBrickAtTheBoardsScale) {
  Resume(SavedGame({"...c....", "aa......", "b......."}));
  const Ref<SceneObject> highest = SlidePuzzle::FindBrickObject(Save().mBoardMatrix[2][3]);
  ASSERT_TRUE(highest);
  // 100.3 units up, and 65 at scale 2 above that, is 269.7 below the curtain's top: 269, then 270.
  highest->GetTransform().SetPosition(mBoard->GetTransform().TransformPoint({0.f, 100.3f, 0.f}));
  mCurtains->ShowCurtainTop();
  EXPECT_EQ(TopHeight(), 270);
  EXPECT_EQ(mTop->fileUri(), kPicture);
  EXPECT_TRUE(mTop->Owner().IsActiveSelf());
  EXPECT_TRUE(mBottomCloth->IsActiveSelf());
}

TEST_F(TutorialCurtains, OnAnEmptyBoardTheUpperCurtainStaysAsItWas) {
  mTop->SetDimensions(800, 40);
  mCurtains->ShowCurtainTop();
  EXPECT_EQ(TopHeight(), 40);
  EXPECT_FALSE(mTop->Owner().IsActiveSelf());
  EXPECT_TRUE(mBottomCloth->IsActiveSelf());
}

TEST_F(TutorialCurtains, TheCurtainReachesTheReferencePointWhichTheHolderIsMovedTo) {
  const Ref<SceneObject> holder = SceneObject::Create("Holder");
  // 301.7 and 302.4 below the curtain's top both give 302.
  for (const float y : {198.3f, 197.6f}) {
    mReference->GetTransform().SetLocalPosition({0.f, y, 0.f});
    mCurtains->ShowCurtainVirtualBrick(holder);
    EXPECT_EQ(TopHeight(), 302) << y;
    EXPECT_EQ(holder->GetTransform().Position(), mReference->GetTransform().Position());
  }
  mCurtains->ShowCurtainVirtualBrick(nullptr);
  EXPECT_EQ(mTop->fileUri(), kPicture);
  EXPECT_TRUE(mBottomCloth->IsActiveSelf());
}

TEST_F(TutorialCurtains, ClosingCoversDownToTheLowerCurtainsFootAndHidesItsCloth) {
  mCurtains->ShowCurtainVirtualBrick(nullptr);
  mCurtains->CurtainTopClose(false);
  EXPECT_EQ(TopHeight(), 1000);
  EXPECT_EQ(mTop->fileUri(), kPicture);
  EXPECT_FALSE(mBottomCloth->IsActiveSelf());

  mCurtains->CurtainTopClose(true);
  EXPECT_EQ(mTop->fileUri(), "");
  EXPECT_TRUE(mTop->Owner().IsActiveSelf());
}

}  // namespace
}  // namespace zambro::test
