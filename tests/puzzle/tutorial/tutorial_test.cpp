// The tutorial's pointers beside the brick to slide, and what its end hands back to the player.
#include "board_view/bricks/brick_widget.h"
#include "board_view/hud/board_fit.h"
#include "platform/tween/tween.h"
#include "puzzle/board/board_test.h"
#include "puzzle/tutorial/tutorial_manager.h"

namespace zambro::test {
namespace {

// The board is fitted at scale 2; the pointers' parent lies in the board's units.
class Tutorial : public BoardTest {
 protected:
  // The fit is attached by hand with scale 2, so that a pointer placed without regard to the scale
  // would miss its expected position. The curtains object serves as parent for the hand.
  Tutorial() {
    const Ref<SceneObject> fit = SceneObject::Create("Fit", &mBoard->Owner());
    mBoard->mBoardFill = fit->AddComponent<BoardFillCtrl>();
    mBoard->mBoardFill->CurrentScale = 2.f;
    mCurtains = SceneObject::Create("Curtains", &mBoard->Owner());
  }

  // Matches part of a name among the tagged objects and returns the first hit, or null. Once the
  // pointers have been shown twice there are two of each, so this is only clear-cut after the
  // first showing.
  static Ref<SceneObject> Pointer(std::string_view name) {
    for (const Ref<SceneObject>& pointer : scene::FindAllWithTag("VirtualTutorial")) {
      if (pointer->Name().find(name) != std::string::npos) return pointer;
    }
    return nullptr;
  }
  // A pointer leaves this count when its destruction has taken effect, which is why the tests run
  // a frame before they expect 0.
  static int Pointers() { return static_cast<int>(scene::FindAllWithTag("VirtualTutorial").size()); }
  // The sliding hand and the building's arrow run under the same tween id, so this counts the
  // loops of both.
  static int Loops() { return tween::Count(TutorialManager::StringIdForTuto()); }

  Ref<SceneObject> mCurtains;
};

// Compares x and y and ignores z. Positions are in world units, where one screen pixel is a small
// fraction, hence the tight tolerance.
void ExpectNear(Vec3 actual, Vec3 expected, std::string_view what) {
  constexpr float kClose = 1e-5f;
  EXPECT_NEAR(actual.x, expected.x, kClose) << what;
  EXPECT_NEAR(actual.y, expected.y, kClose) << what;
}

TEST_F(Tutorial, TheHandTheShadowAndTheArrowStandBesideTheGuidedBrickAndANewHandReplacesTheLoop) {
  Resume(SavedGame({"aa......", "bbb....."}));
  // The guided cell is column 0 of row 1, the upper row of the picture, where the brick aa lies.
  const Vec3 brick = SlidePuzzle::FindBrickObject(Save().mBoardMatrix[1][0])->GetTransform().Position();
  // One cell in world units: 61 board units, times the fit's scale of 2, times the size of a
  // pixel.
  const float cell = 2.f * BrickConstants::Pix2InvScrHeight * 61.f;
  TutorialManager::ShowTutorialAnimation(mCurtains);

  const Ref<SceneObject> hand = Pointer("TutorialObject4");
  ASSERT_TRUE(hand);
  EXPECT_EQ(hand->Parent(), mCurtains);
  ExpectNear(hand->GetTransform().Position(), brick + Vec3(0.f, cell / 2, 0.f), "the hand");
  // The shadow stands one cell to the right of the hand plus half a pixel, and the arrow one and a
  // half cells from the brick. All three are raised by half a cell.
  ExpectNear(Pointer("Suggest2")->GetTransform().Position(),
             brick + Vec3(cell + BrickConstants::Pix2InvScrHeight / 2, cell / 2, 0.f), "the shadow");
  ExpectNear(Pointer("Arrow")->GetTransform().Position(), brick + Vec3(1.5f * cell, cell / 2, 0.f),
             "the arrow");
  EXPECT_EQ(Pointer("Suggest2")->Parent(), mBoard->EffectParentCtrl);
  EXPECT_EQ(Pointer("Arrow")->Parent(), mBoard->EffectParentCtrl);

  // 110 units at the board's scale in 1.2 s, then a rest of 0.8 s, and again.
  const float start = hand->GetTransform().LocalPosition().x;
  // At 60 frames a second, 90 frames are 1.5 s: the slide of 1.2 s is over and the hand rests at
  // its end, 110 * 2 = 220 units on. Another 36 frames make 2.1 s, which is 0.1 s into the next
  // round of 2 s, so the hand is back in the first half of its way.
  RunFrames(90);
  EXPECT_NEAR(hand->GetTransform().LocalPosition().x, start + 220.f, 1e-3f);
  RunFrames(36);
  EXPECT_LT(hand->GetTransform().LocalPosition().x, start + 110.f);
  EXPECT_EQ(Loops(), 1);

  // Showing the pointers again replaces the running loop but adds three new objects to the three
  // already there. Ending the animation stops the loop at once, while the objects are gone after
  // the next frame.
  TutorialManager::ShowTutorialAnimation(mCurtains);
  EXPECT_EQ(Loops(), 1);
  EXPECT_EQ(Pointers(), 6) << "the pointers before stay until the first move";
  TutorialManager::DestroyTutorialAnimation();
  EXPECT_EQ(Loops(), 0);
  RunFrames();
  EXPECT_EQ(Pointers(), 0);
}

TEST_F(Tutorial, WithoutABrickOnTheGuidedCellThereAreNoPointers) {
  // The brick aa starts in column 1 here, so the guided cell is empty. Nothing may be shown, and
  // no loop may be left running without a hand.
  Resume(SavedGame({".aa.....", "bbb....."}));
  TutorialManager::ShowTutorialAnimation(mCurtains);
  EXPECT_EQ(Pointers(), 0);
  EXPECT_EQ(Loops(), 0);
}

TEST_F(Tutorial, ItsEndLetsEveryBrickBeDraggedAndIsRemembered) {
  Resume(SavedGame({"aa......", "bbb....."}));
  Save().mTutorialMode = true;
  Save().mCurrentUserPref->TutorialIsPlayed = false;
  // Both bricks are locked, not just the guided one, so that the end of the tutorial has to
  // release the whole board.
  for (const int32_t id : {Save().mBoardMatrix[0][0], Save().mBoardMatrix[1][0]})
    SlidePuzzle::FindBrickWidget(id)->mDragMoveEnable = false;
  TutorialManager::ShowTutorialAnimation(mCurtains);

  // Ending through the script call does four things: it unlocks the bricks, clears the mode,
  // records the tutorial as played, and removes the loop and the pointers.
  RunScript("TutorialManager.CacheTutorial()");
  for (const int32_t id : {Save().mBoardMatrix[0][0], Save().mBoardMatrix[1][0]})
    EXPECT_TRUE(SlidePuzzle::FindBrickWidget(id)->mDragMoveEnable) << id;
  EXPECT_FALSE(Save().mTutorialMode);
  EXPECT_TRUE(Save().mCurrentUserPref->TutorialIsPlayed);
  EXPECT_EQ(Loops(), 0);
  RunFrames();
  EXPECT_EQ(Pointers(), 0);
}

TEST_F(Tutorial, TheBuildingsArrowBreathesFromItsLargestSize) {
  const Ref<SceneObject> arrow = SceneObject::Create("Arrow");
  SceneObject::Create("imgArrow", arrow);
  TutorialManager::TribeRadarAnimation(arrow, Vec3(0.f));
  // Starting a second time on the same arrow must replace the loop. Two loops on one scale would
  // work against each other.
  TutorialManager::TribeRadarAnimation(arrow, Vec3(0.f));
  EXPECT_FLOAT_EQ(arrow->GetTransform().LocalScale().x, 1.28f);
  EXPECT_EQ(Loops(), 1);
  // 45 frames are 0.75 s, past the 0.64 s of shrinking.
  RunFrames(45);
  EXPECT_FLOAT_EQ(arrow->GetTransform().LocalScale().x, 1.f) << "shrunk in 0.64 s, and resting";

  // Without its picture it only plays its particles, where there are any.
  const Ref<SceneObject> bare = SceneObject::Create("Bare");
  TutorialManager::TribeRadarAnimation(bare, Vec3(0.f));
  EXPECT_FLOAT_EQ(bare->GetTransform().LocalScale().x, 1.f);
}

}  // namespace
}  // namespace zambro::test
