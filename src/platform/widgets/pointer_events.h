// Follows the fingers and the mouse from frame to frame, and sends their events. For the event camera only.
#pragma once

#include <array>
#include <vector>

#include "platform/input/input.h"
#include "platform/widgets/event_camera.h"

namespace zambro {

class PointerEvents {
 public:
  static PointerEvents& Get();

  void RunFrame();
  void Select(Ref<SceneObject> object);

 private:
  friend class EventCamera;

  struct Pointer : WidgetTouch {
    bool isDown = false;
    Ref<SceneObject> draggedOver;
  };

  void RunTouch(const Touch& touch);
  void RunMouse();
  void RunMouseButton(int button);
  void RunKeys();
  void RunTooltip();

  void Track(Pointer& pointer, Vec2 position);
  void Press(Pointer& pointer);
  void Drag(Pointer& pointer);
  void Release(Pointer& pointer, bool isCanceled);
  void Click(Ref<SceneObject> object);
  void SetDraggedOver(Pointer& pointer, Ref<SceneObject> object);
  void SetHighlighted(Ref<SceneObject> object);
  void RestOn(Ref<SceneObject> object);

  std::vector<Ref<EventCamera>> mCameras;  // In the order they were enabled.
  // Those of the camera at work, in pixels.
  float mDragDistance = 0.f;
  float mClickDistance = 0.f;
  float mTooltipSeconds = 0.f;

  std::vector<Pointer> mFingers;
  std::array<Pointer, input::kMouseButtonCount> mButtons;
  Pointer* mCurrent = nullptr;
  ControlScheme mScheme = ControlScheme::Touch;
  Vec2 mMousePosition{0.f};
  Vec3 mLastHitPoint{0.f};

  Ref<SceneObject> mHovered;
  Ref<SceneObject> mHighlighted;
  Ref<SceneObject> mSelected;
  Ref<SceneObject> mLastClicked;
  float mLastClickTime = 0.f;
  Ref<SceneObject> mRestedOn;
  float mRestSeconds = 0.f;
  bool mIsTooltipShown = false;
};

}  // namespace zambro
