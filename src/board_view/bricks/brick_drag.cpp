/*
 * Moves a brick along its row under a finger and settles it on a column when the finger lifts. A
 * press records the finger and the plane of the drag, a start measures the free cells and puts up
 * the highlighter and ghost, and each later move shifts the brick within those cells. The end
 * turns the distance into whole columns, stores the new column and reports it to SlidePuzzle.
 * EndDragging is the shared way out, also for a cancelled touch, and relies on BrickInRow being up
 * to date.
 */
#include <algorithm>
#include <utility>

#include "board_view/bricks/brick_widget.h"
#include "core/save/game_save.h"
#include "platform/render/sprite_renderer.h"
#include "platform/widgets/event_camera.h"
#include "puzzle/board/slide_puzzle.h"
#include "resources/pools/prefab_pool_extensions.h"
#include "services/audio/audio_manager.h"

namespace zambro {
namespace {

constexpr int32_t kReturnSound = 506;
constexpr float kCell = BrickConstants::BrickPixel;
constexpr float kHighlighterHeight = kCell * BrickConstants::mBoardHeight;
constexpr float kHighlighterY = -1.f;
constexpr float kHandTilt = 10.f;
// Added to the brick's own sorting order, so the ghost lies one step behind it.
constexpr int kGhostOrderOffset = -1;

}  // namespace

bool BrickWidget::TakesFinger(int fingerId) const {
  return mDragMoveEnable && fingerId != WidgetTouch::kRightButtonId &&
         fingerId != WidgetTouch::kMiddleButtonId;
}

void BrickWidget::OnPress(bool fingerIsPressed, int fingerId, Vec3 rayHitPoint) {
  if (!TakesFinger(fingerId)) return;
  // Runs before the check for a repeated state, so any press or release that is taken also stops a
  // drag in progress and puts the brick back on BrickInRow.
  EndDragging();
  if (std::exchange(mPressed, fingerIsPressed) == fingerIsPressed) return;

  mDragID = fingerIsPressed ? fingerId : kNoFinger;
  if (fingerIsPressed) {
    mLastPos = rayHitPoint;
    mPlaneNormal = GetTransform().TransformDirection({0.f, 0.f, -1.f});
  }
  if (!GameSave::GetInstance().mHandRecordingMode) return;
  CreateHandSprite();
  if (mHandSprite) {
    mHandSprite->SetEnabled(fingerIsPressed);
    mHandSprite->GetTransform().SetLocalRotation(kNoRotation);
  }
}

void BrickWidget::OnDragStart(int fingerId) {
  if (TakesFinger(fingerId) && IsEnabled() && mPressed) StartDragging(fingerId);
}

void BrickWidget::StartDragging(int fingerId) {
  // mDragID normally comes from OnPress; this covers a start without a recorded finger, since
  // OnDrag and OnDragEnd ignore any other id.
  if (mDragID == kNoFinger) mDragID = fingerId;
  // A second start must not measure again or spawn a second ghost over the first.
  if (std::exchange(mIsDragging, true)) return;
  mMoveSpace = SlidePuzzle::GetMoveSpace(BrickOnlyID);
  // The start is the x of the brick's column, not its present x, so a brick still sliding into
  // place is measured from where it belongs.
  mDragStartOffset = {XOfColumn(BrickInRow), GetTransform().LocalPosition().y};
  ShowHighlighter();
  CreateGhost();
}

void BrickWidget::CreateGhost() {
  mGhostSprite = SpawnLikeness("addons/plumos/BrickGhostSprite", Owner().Parent(), kGhostOrderOffset);
  if (mGhostSprite) mGhostSprite->GetTransform().SetLocalPosition({mDragStartOffset, 0.f});
}

void BrickWidget::OnDrag(const Transform& BrickGrid, int fingerId, const Ray& ray) {
  if (!TakesFinger(fingerId) || !IsEnabled() || fingerId != mDragID || !mIsDragging) return;
  const float approach = glm::dot(ray.direction, mPlaneNormal);
  // A ray parallel to the plane never meets it, and the division below would be by zero.
  if (approach == 0.f) return;
  // Meets the ray with the plane through the last point. The normal stands in both dividend and
  // divisor, so its sign does not matter, and the new point lies in the same plane for the next
  // move.
  const Vec3 point = ray.At(glm::dot(mLastPos - ray.origin, mPlaneNormal) / approach);
  const Vec3 moved = point - std::exchange(mLastPos, point);
  if (moved.x == 0.f && moved.y == 0.f) return;

  // The grid transforms points, not directions. Subtracting the transformed origin cancels the
  // grid's position and leaves the bare movement in its units.
  const Vec3 movedOnGrid =
      BrickGrid.InverseTransformPoint(moved) - BrickGrid.InverseTransformPoint(Vec3(0.f));
  const Vec3 position = GetTransform().LocalPosition();
  float x = position.x + movedOnGrid.x;
  const float cells = (x - mDragStartOffset.x) / kCell;
  // With the brick on column 3 and a move space of {1, 2}, x stays between columns 2 and 5.
  // Overshoot is not remembered, so the brick turns back as soon as the finger does.
  if (cells > static_cast<float>(mMoveSpace[1])) x = XOfColumn(BrickInRow + mMoveSpace[1]);
  if (-cells > static_cast<float>(mMoveSpace[0])) x = XOfColumn(BrickInRow - mMoveSpace[0]);
  // It keeps its row but follows the finger's depth, which changes only on a grid askew to the drag's plane.
  GetTransform().SetLocalPosition({x, position.y, position.z + movedOnGrid.z});
  if (mHandSprite) mHandSprite->GetTransform().SetLocalRotation(RotationZ(kHandTilt));
  ShowHighlighter();
}

void BrickWidget::OnDragEnd(int fingerId) {
  if (!mDragMoveEnable || !IsEnabled() || fingerId != mDragID || !mIsDragging) return;
  const int32_t cells = RoundToInt((GetTransform().LocalPosition().x - mDragStartOffset.x) / kCell);
  const int32_t from = BrickInRow;
  // With two free cells on the right, a drag of 2.6 cells rounds to 3 and is clamped to 2.
  const int32_t to = from + std::clamp(cells, -mMoveSpace[0], mMoveSpace[1]);

  // The board may have changed under the finger since the drag began.
  const bool moves = to != from && SlidePuzzle::CanCommitMove(BrickOnlyID, from, to);
  // Must come before EndDragging, which places the brick by BrickInRow; otherwise it would jump
  // back to its old column. The rules hear of the move after the brick has settled.
  if (moves) BrickInRow = to;
  EndDragging();
  if (moves) {
    SlidePuzzle::ObjectDragged(BrickOnlyID, from, to);
  } else {
    AudioSourceMgr::PlaySound(kReturnSound, AudioSourceMgr::PlayMode::Frame);
  }
}

// Puts the brick onto its column.
void BrickWidget::EndDragging() {
  // Makes a repeated call harmless, so callers need not know whether a drag is on.
  if (!std::exchange(mIsDragging, false)) return;
  MoveTo(XOfColumn(BrickInRow));
  if (const Ref<SceneObject> highlighter = SlidePuzzle::GetBrickHighlighterCtrl()) {
    highlighter->SetActive(false);
    highlighter->GetTransform().SetLocalScale({kCell, 1.f, 1.f});
  }
  // The exchange leaves the member null, so the same ghost is not handed back twice.
  PrefabPoolExtensions::EffectCache(std::exchange(mGhostSprite, nullptr));
}

void BrickWidget::CancelTouch() {
  EndDragging();
  mPressed = false;
  mDragID = kNoFinger;
  if (mHandSprite) mHandSprite->SetEnabled(false);
}

void BrickWidget::MoveTo(float x) const {
  Vec3 position = GetTransform().LocalPosition();
  position.x = x;
  GetTransform().SetLocalPosition(position);
}

void BrickWidget::ShowHighlighter() const {
  const Ref<SceneObject> highlighter = SlidePuzzle::GetBrickHighlighterCtrl();
  if (!highlighter) return;
  const auto length = static_cast<float>(BrickLengthOf(BrickOnlyID));
  highlighter->SetActive(true);
  // Covers the brick's width over the full height of the board: a brick three cells long gives 3 *
  // kCell.
  highlighter->GetTransform().SetLocalScale({length * kCell, kHighlighterHeight, 1.f});
  highlighter->GetTransform().SetLocalPosition({GetTransform().LocalPosition().x, kHighlighterY, 0.f});
}

float BrickWidget::XOfColumn(int32_t column) const {
  return BrickConstants::GetXPosition(column, BrickLengthOf(BrickOnlyID));
}

}  // namespace zambro
