// Keeps its object turning about the z axis: through a routine, which can pause, or once a frame.
#pragma once

#include <memory>
#include <optional>

#include "core/routines/yield_object.h"
#include "platform/scene/scene_object.h"

namespace zambro {

class Rotate2DComponent final : public Component {
  ZAMBRO_TYPE(Rotate2DComponent, Component)

 public:
  static Ref<Rotate2DComponent> CheckArg(Ref<SceneObject> object) {
    return object->GetOrAddComponent<Rotate2DComponent>();
  }

  // Starts one more routine. A routine takes two steps a frame, which scripts allow for in their speeds.
  void Play();
  void PlayUpdate();
  // Ends the routines; turning once a frame goes on.
  void Stop() { StopAllRoutines(); }
  // Pauses the routine started last.
  void Wait(float seconds);
  void RotatePerFrame();

  // In degrees a second.
  float YO_angleSpeed = 0.f;
  bool YO_angleUpdate = false;

 private:
  struct YOCoroutine {
    std::optional<YOWaitSeconds> GO_wait;
  };

  void OnFrame() override;
  Routine Turn(std::shared_ptr<YOCoroutine> control);

  std::shared_ptr<YOCoroutine> YO;
};

}  // namespace zambro
