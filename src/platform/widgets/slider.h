// A progress bar that the player sets by pressing or dragging on the collider of its object.
#pragma once

#include "platform/widgets/progress_bar.h"
#include "platform/widgets/widget_events.h"

namespace zambro {

class Slider : public ProgressBar, public WidgetEventHandler {
  ZAMBRO_TYPE(Slider, ProgressBar)

 public:
  void OnPress(bool isDown) override;
  void OnDrag(Vec2 /*pixels*/) override { FollowTouch(); }

 private:
  void FollowTouch();
};

}  // namespace zambro
