/*
 * Follows one finger from touch to release and passes it on to the brick beneath. OnTouchBegin
 * finds the brick and presses it, the first move turns the hit into a drag, later moves send rays,
 * and the end drops and releases the brick. mTouchIndex names the finger in charge and
 * mClickToUserAction holds the brick and the stage it has reached, so both are set and cleared
 * together.
 */
#include "board_view/bricks/touch_controller.h"

#include <utility>

#include "board_view/bricks/brick_widget.h"
#include "board_view/hud/banners.h"
#include "board_view/queue/animation_queue.h"
#include "platform/input/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/event_camera.h"
#include "ui/frames/frame_registry.h"

namespace zambro {

const SlidePuzzle::UserAction SlidePuzzle::UserAction::NoUserAction{nullptr, None};
const SlidePuzzle::UserAction SlidePuzzle::UserAction::EmptyUserAction{nullptr, Empty};

void SlidePuzzle::TouchControlPrepare() {
  if (!mTouchCtrl) {
    // Created and registered once. Later calls just refresh the camera, grid and banner, and
    // mTouchCtrl keeps alive the object whose raw pointer was registered.
    mTouchCtrl = std::make_shared<CONTROL_T>();
    TouchInputProvider::RegisterTouch(mTouchCtrl.get());
  }
  mTouchCtrl->FindCameraAndGrid();
  if (RisingMultiplier) mRisingMultiplierCtrl = RisingMultiplier->GetComponent<RisingMultiplierCtrl>();
}

bool SlidePuzzle::CONTROL_T::FindCameraAndGrid() {
  // The camera is kept once found, while the grid is read again on every call, so a new board's
  // grid replaces the old.
  if (!mCam && M5UI2DParent::NGUICamera) mCam = M5UI2DParent::NGUICamera->GetCamera();
  if (mainInstance && mainInstance->BrickGrid) mGridTransform = mainInstance->BrickGrid->GetTransform();
  return mCam && mGridTransform;
}

bool SlidePuzzle::CONTROL_T::OnTouchBegin(int fingerId, Vec2 pos) {
  if (EventCamera::SelectedObject() || !GetIsAllowTap() || AnimationItemManager::GetIsAnimationInProgress() ||
      !FindCameraAndGrid()) {
    return false;
  }
  // A second finger is accepted too, but does not take over from the first, and its moves and end
  // are then ignored.
  if (GetIsMouseButtonUp()) {
    mTouchIndex = fingerId;
    mLastPos = pos;
    OnMouseButtonDown();
  }
  return true;
}

void SlidePuzzle::CONTROL_T::OnMouseButtonDown() {
  const Vec3 point = mCam->ScreenToWorldPoint({mLastPos, 0.f});
  mClickToUserAction = GetHitOnTouch(point);
  if (const Ref<BrickWidget> brick = mClickToUserAction.mTappedBrickSpace)
    brick->OnPress(true, mTouchIndex, point);
}

SlidePuzzle::UserAction SlidePuzzle::CONTROL_T::GetHitOnTouch(Vec3 inTouchPosition) {
  UserAction action;
  // A miss ends up as EmptyUserAction, whatever GetUserAction has written to its output.
  return GetUserAction(inTouchPosition, action) ? action : UserAction::EmptyUserAction;
}

bool SlidePuzzle::CONTROL_T::GetUserAction(Vec3 inTouchPosition, UserAction& actionUser) {
  const Ref<BoxCollider2D> collider = colliders::AtPoint(inTouchPosition);
  if (!collider || collider->Owner().Tag() != kBrickTag) {
    actionUser = UserAction::NoUserAction;
    return false;
  }
  const Ref<BrickWidget> brick = collider->GetComponent<BrickWidget>();
  actionUser = brick ? UserAction{brick, UserAction::BrickHit} : UserAction::EmptyUserAction;
  return true;
}

void SlidePuzzle::CONTROL_T::OnTouchMove(int fingerId, Vec2 pos) {
  if (!GetIsMouseButtonDown(fingerId)) return;
  mLastPos = pos;
  // Bound by reference, so assigning to type below advances mClickToUserAction itself.
  auto& [brick, type] = mClickToUserAction;
  if (!brick) return;
  if (type == UserAction::BrickHit) {
    // The first move starts the drag without shifting the brick. Nothing is lost: the brick still
    // holds the point of the press, so the next move covers the whole way.
    type = UserAction::BrickDrag;
    brick->OnDragStart(fingerId);
  } else if (type == UserAction::BrickDrag && FindCameraAndGrid()) {
    brick->OnDrag(*mGridTransform, fingerId, mCam->ScreenPointToRay(pos));
  }
}

void SlidePuzzle::CONTROL_T::OnTouchEnd(int fingerId, Vec2 pos) {
  if (!GetIsMouseButtonDown(fingerId)) return;
  mLastPos = pos;
  OnMouseButtonUp();
}

void SlidePuzzle::CONTROL_T::OnMouseButtonUp() {
  // Both members are cleared before the brick is called, so whatever the move sets off finds the
  // controller free. The local copy still holds the brick.
  const int fingerId = std::exchange(mTouchIndex, kNoFinger);
  const auto [brick, type] = std::exchange(mClickToUserAction, UserAction::EmptyUserAction);
  // The drop must precede the release below, because OnPress ends a running drag and would put the
  // brick back on its old column.
  if (brick && type == UserAction::BrickDrag) brick->OnDragEnd(fingerId);
  // A tap that never moved releases its brick too: a brick left pressed would refuse every later finger.
  if (brick) brick->OnPress(false, fingerId, Vec3(0.f));
}

}  // namespace zambro
