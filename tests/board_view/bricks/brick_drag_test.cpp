/*
 * Plays fingers on the touch controller and checks where the bricks of the top row land. The
 * fixture settles a saved game of four rows, and its helpers turn a column number into a screen
 * point, so a test speaks in columns while the controller gets pixels. A drag is a press, a move
 * that starts it and a move that shifts the brick; the board's row changes on release, which is
 * why tests read the row after it.
 */
#include "board_view/bricks/brick_widget.h"
#include "board_view/bricks/touch_controller.h"
#include "board_view/queue/animation_queue.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"
#include "platform/widgets/event_camera.h"
#include "puzzle/board/board_test.h"

namespace zambro::test {
namespace {

class BrickDrag : public BoardTest {
 protected:
  // Rows count from the bottom, so the first of the four strings in the constructor is row 3.
  static constexpr int kTop = 3;

  BrickDrag() {
    mBoard->GetTransform().SetLocalScale(Vec3(BrickConstants::Pix2InvScrHeight));
    mBoard->BrickHighlighter = SceneObject::Create("Highlighter", mBoard->Owner());
    // It starts hidden, so finding it active later means that a drag has turned it on.
    mBoard->BrickHighlighter->SetActive(false);
    Resume(SavedGame({".aa...b.", "ccccddd.", "eeeefff.", "gggghhh."}));
    Settle();
    // Counted once the board is at rest; a ghost left behind would show as one child more.
    mChildren = mBoard->BrickGrid->ChildCount();
  }

  // A whole column number gives the place of a one-cell brick in that column, and a fraction lies
  // between two columns. The half added to the row aims at the middle of its height.
  Vec2 PointOf(float column) const {
    const Vec3 local{BrickConstants::GetXPosition(0, 1) + column * BrickConstants::BrickPixel,
                     (kTop + 0.5f) * BrickConstants::BrickPixel, 0.f};
    const Vec3 world = mBoard->BrickGrid->GetTransform().TransformPoint(local);
    return M5UI2DParent::NGUICamera->GetCamera()->WorldToScreenPoint(world);
  }

  bool Press(float column, int finger = 0) {
    return mBoard->mTouchCtrl->OnTouchBegin(finger, PointOf(column));
  }
  void Move(float column, int finger = 0) { mBoard->mTouchCtrl->OnTouchMove(finger, PointOf(column)); }
  // The end point is far from the brick on purpose of no test: landing follows from the last move,
  // not from where the finger is lifted.
  void Release(int finger = 0) { mBoard->mTouchCtrl->OnTouchEnd(finger, Vec2(0.f)); }

  void Drag(float from, float to, int finger = 0) {
    // A refused press ends only this helper; the calling test runs on.
    ASSERT_TRUE(Press(from, finger));
    Move(from, finger);  // The first move only starts the drag.
    Move(to, finger);
  }

  static std::string TopRow() { return Picture().front(); }

  void ExpectNoTraceOfTheDrag() const {
    EXPECT_EQ(FindBoardFlaw(), std::nullopt);
    EXPECT_FALSE(mBoard->BrickHighlighter->IsActiveSelf());
    EXPECT_EQ(mBoard->BrickGrid->ChildCount(), mChildren);
  }

  size_t mChildren = 0;
};

TEST_F(BrickDrag, StopsAtTheNextBrickOrWallAndSnapsToTheNearestColumn) {
  // Each drag starts from the row the one before left. Moving 0.4 of a column falls back and 0.6
  // goes on to the next. From columns 2 and 3 a pull of five stops at 4 and 5, against the brick
  // in 6. The last holds the brick by its right cell and stops at the wall.
  const std::vector<std::tuple<float, float, std::string>> drags{
      {1.f, 1.4f, ".aa...b."}, {1.f, 1.6f, "..aa..b."}, {2.f, 7.f, "....aab."}, {5.f, -3.f, "aa....b."}};
  for (const auto& [from, to, row] : drags) {
    Drag(from, to);
    EXPECT_TRUE(mBoard->BrickHighlighter->IsActiveSelf());
    EXPECT_EQ(mBoard->BrickGrid->ChildCount(), mChildren + 1);  // The ghost.
    Release();
    EXPECT_EQ(TopRow(), row);
    // Only a drag that changes the row allows a new one; the first case puts the brick back where
    // it was.
    EXPECT_EQ(mBoard->mAllowCreateRow, row != ".aa...b.");
    ExpectNoTraceOfTheDrag();
  }
}

TEST_F(BrickDrag, SnapsBackWhenItsPlaceHasBeenTaken) {
  Drag(1.f, 4.f);
  const int32_t other = Save().mBoardMatrix[kTop][6];
  // The dragged brick hangs over columns 4 and 5 when the other one moves into 5, so it has to
  // return to column 1.
  SlidePuzzle::ObjectDragged(other, 6, 5);
  Release();

  EXPECT_EQ(TopRow(), ".aa..b..");
  const Ref<BrickWidget> brick = SlidePuzzle::FindBrickWidget(Save().mBoardMatrix[kTop][1]);
  EXPECT_EQ(brick->BrickInRow, 1);
  EXPECT_EQ(brick->GetTransform().LocalPosition().x, BrickConstants::GetXPosition(1, 2));
}

TEST_F(BrickDrag, SnapsBackWhileSomethingAnimates) {
  Drag(1.f, 3.f);
  // The animation is added in mid-drag, so the release finds it pending. The brick goes back, and
  // a new press is refused as well.
  AnimationItemManager::AddBoosterAnimation(AnimationTypeEnum::BoosterBlowing);
  Release();

  EXPECT_EQ(TopRow(), ".aa...b.");
  ExpectNoTraceOfTheDrag();
  EXPECT_FALSE(Press(1.f));
}

TEST_F(BrickDrag, EndsWhenTheBrickIsHiddenOrReplaced) {
  const auto blink = [this] {
    mBoard->Owner().SetActive(false);
    mBoard->Owner().SetActive(true);
  };
  const auto switchSkinTwice = [] { RunScript("LevelManager.SwitchSkin() LevelManager.SwitchSkin()"); };
  for (const auto& interrupt : std::vector<std::function<void()>>{blink, switchSkinTwice}) {
    Drag(1.f, 3.f);
    interrupt();
    ExpectNoTraceOfTheDrag();
    // The finger is still down after the interruption; its later move and release must not take
    // the drag up again.
    Move(4.f);
    Release();
    EXPECT_EQ(TopRow(), ".aa...b.");
    ExpectNoTraceOfTheDrag();
  }
}

TEST_F(BrickDrag, ATapLeavesTheBrickFreeForAnotherFinger) {
  ASSERT_TRUE(Press(2.f, 0));
  // Released without a move, so no drag has begun, and finger 1 can take the same brick by its
  // other cell.
  Release(0);
  Drag(1.f, 2.f, 1);
  Release(1);
  EXPECT_EQ(TopRow(), "..aa..b.");
}

TEST_F(BrickDrag, ASecondFingerChangesNothing) {
  Drag(1.f, 2.f, 0);
  // The second press is accepted, but neither its move nor its release shifts a brick, and the
  // first finger's drag still lands.
  Drag(6.f, 7.f, 1);
  Release(1);
  EXPECT_EQ(TopRow(), ".aa...b.");
  Release(0);
  EXPECT_EQ(TopRow(), "..aa..b.");
}

TEST_F(BrickDrag, FollowsTheFingersDepthOnAGridAskewToItsPlane) {
  // Starts a drag without shifting the brick, so that the next step alone accounts for the change.
  Drag(1.f, 1.f);
  const Ref<BrickWidget> brick = SlidePuzzle::FindBrickWidget(Save().mBoardMatrix[kTop][1]);
  const Vec3 before = brick->GetTransform().LocalPosition();
  const Ref<SceneObject> askew = SceneObject::Create("Askew", mBoard->Owner());
  // A quarter turn about y lays the grid's x axis along the depth, so one column of finger travel
  // changes z by one brick and leaves x alone. The sign depends on the turn, hence the absolute
  // value below.
  askew->GetTransform().SetLocalRotation(FromEuler({0.f, 90.f, 0.f}));
  brick->OnDrag(askew->GetTransform(), 0,
                M5UI2DParent::NGUICamera->GetCamera()->ScreenPointToRay(PointOf(2.f)));

  const Vec3 after = brick->GetTransform().LocalPosition();
  EXPECT_NEAR(after.x, before.x, 0.01f);
  EXPECT_NEAR(std::abs(after.z - before.z), BrickConstants::BrickPixel, 0.01f);
  Release();
  EXPECT_EQ(brick->GetTransform().LocalPosition().z, after.z);
}

TEST_F(BrickDrag, ATouchIsRefusedUntilThereIsACamera) {
  // Worked out first, because PointOf itself needs the camera.
  const Vec2 point = PointOf(1.f);
  const Ref<EventCamera> camera = std::exchange(M5UI2DParent::NGUICamera, nullptr);
  // The controller is built anew while there is no camera, so it cannot have kept one from before.
  // The same controller must then work once the camera is back.
  mBoard->mTouchCtrl.reset();
  mBoard->TouchControlPrepare();
  EXPECT_FALSE(mBoard->mTouchCtrl->OnTouchBegin(0, point));

  M5UI2DParent::NGUICamera = camera;
  Drag(1.f, 2.f);
  Release();
  EXPECT_EQ(TopRow(), "..aa..b.");
}

}  // namespace
}  // namespace zambro::test
