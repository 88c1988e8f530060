/*
 * Sets the bar's value from the place of the current pointer.
 */
#include "platform/widgets/slider.h"

#include "platform/render/camera.h"
#include "platform/widgets/event_camera.h"

namespace zambro {

void Slider::OnPress(bool isDown) {
  if (isDown) FollowTouch();
}

void Slider::FollowTouch() {
  const WidgetTouch* touch = EventCamera::CurrentTouch();
  const Ref<Camera> camera = EventCamera::CurrentCamera();
  // Events reach a disabled slider too, as sending them checks only that the object is active.
  if (!IsEnabled() || touch == nullptr || !camera) return;
  SetValue(ValueAt(camera->ScreenToWorldPoint(Vec3(touch->position, 0.f))));
}

}  // namespace zambro
