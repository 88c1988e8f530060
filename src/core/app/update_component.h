// Calls one script function in every frame of its object.
#pragma once

#include "platform/lua/references.h"
#include "platform/scene/component.h"

namespace zambro {

class UpdateComponent final : public Component {
  ZAMBRO_TYPE(UpdateComponent, Component)

 public:
  // Adds one when the object has none.
  static Ref<UpdateComponent> CheckArg(SceneObject& obj);

  // An error in either is logged by the engine, and the function is called again in the next frame.
  LuaFunction fnUpdate;
  // Called just before the interface is drawn.
  LuaFunction fnInterface;

 private:
  void OnFrame() override;
  void OnLateFrame() override;
};

}  // namespace zambro
