// The least touch handler: it tracks one finger that went down inside a rectangle.
#pragma once

#include "ui/input/touch_input_provider.h"

namespace zambro {

class TouchControl : public ITouchEvent {
 public:
  static constexpr int kNoFinger = -1;

  bool OnTouchBegin(int fingerId, Vec2 pos) override;
  void OnTouchMove(int /*fingerId*/, Vec2 /*pos*/) override {}
  void OnTouchEnd(int fingerId, Vec2 pos) override;

  Vec2 mLastPos{};
  int mTouchIndex = kNoFinger;
  // The finger that takes over when the tracked one is lifted.
  Vec2 mLastPos2{};
  int mTouchIndex2 = kNoFinger;
  Rect mTouchBoard;
};

}  // namespace zambro
