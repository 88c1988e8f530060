/*
 * Claims a finger only while none is tracked and it lands inside the board; when that finger
 * lifts, the second slot's finger and position take its place.
 */
#include "ui/input/touch_control.h"

namespace zambro {

bool TouchControl::OnTouchBegin(int fingerId, Vec2 pos) {
  if (mTouchIndex != kNoFinger || !mTouchBoard.Contains(pos)) return false;
  mTouchIndex = fingerId;
  mLastPos = pos;
  return true;
}

void TouchControl::OnTouchEnd(int fingerId, Vec2 /*pos*/) {
  if (fingerId == mTouchIndex) {
    mTouchIndex = mTouchIndex2;
    if (mTouchIndex != kNoFinger) mLastPos = mLastPos2;
  }
  mTouchIndex2 = kNoFinger;
}

}  // namespace zambro
