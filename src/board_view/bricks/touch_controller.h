// Turns touches on the board into presses and drags of its bricks, one finger at a time.
#pragma once

#include <cstdint>

#include "puzzle/board/slide_puzzle.h"
#include "ui/input/touch_input_provider.h"

namespace zambro {

class Camera;

struct SlidePuzzle::UserAction {
  enum Type : int32_t { None = 0, BrickHit = 1, BrickDragOver = 2, BrickDrag = 3, Empty = 7 };

  static const UserAction NoUserAction;
  static const UserAction EmptyUserAction;

  Ref<BrickWidget> mTappedBrickSpace;
  Type mUserActionType = None;
};

class SlidePuzzle::CONTROL_T final : public ITouchEvent {
 public:
  // Refuses a touch unless the board waits for a move.
  bool OnTouchBegin(int fingerId, Vec2 pos) override;
  void OnTouchMove(int fingerId, Vec2 pos) override;
  void OnTouchEnd(int fingerId, Vec2 pos) override;

  bool GetIsMouseButtonDown(int index) const { return index == mTouchIndex; }
  bool GetIsMouseButtonUp() const { return mTouchIndex == kNoFinger; }

  // False while the board or the interface's camera is missing.
  bool FindCameraAndGrid();

 private:
  static constexpr int kNoFinger = -1;

  void OnMouseButtonDown();
  void OnMouseButtonUp();
  static UserAction GetHitOnTouch(Vec3 inTouchPosition);
  static bool GetUserAction(Vec3 inTouchPosition, UserAction& actionUser);

  Vec2 mLastPos{};
  int mTouchIndex = kNoFinger;
  Ref<Transform> mGridTransform;
  Ref<Camera> mCam;
  UserAction mClickToUserAction;
};

}  // namespace zambro
