#include "ui/motion/rotate_2d.h"

#include <utility>

#include "platform/device/clock.h"

namespace zambro {

void Rotate2DComponent::Play() {
  YO = std::make_shared<YOCoroutine>();
  StartRoutine(Turn(YO));
  YO_angleUpdate = false;
}

void Rotate2DComponent::PlayUpdate() {
  YO_angleUpdate = true;
  Stop();
}

void Rotate2DComponent::Wait(float seconds) {
  if (YO) YO->GO_wait.emplace(seconds);
}

void Rotate2DComponent::RotatePerFrame() {
  Transform& transform = GetTransform();
  const Quat step = RotationZ(YO_angleSpeed * clocks::SmoothDeltaTime());
  transform.SetLocalRotation(glm::normalize(transform.LocalRotation() * step));
}

void Rotate2DComponent::OnFrame() {
  if (YO_angleUpdate) RotatePerFrame();
}

Routine Rotate2DComponent::Turn(std::shared_ptr<YOCoroutine> control) {
  while (true) {
    while (control->GO_wait) {
      const YOWaitSeconds pause = *std::exchange(control->GO_wait, std::nullopt);
      while (!pause.isDone()) co_yield NextFrame{};
    }
    RotatePerFrame();
    co_yield NextFrame{};
    RotatePerFrame();
  }
}

}  // namespace zambro
