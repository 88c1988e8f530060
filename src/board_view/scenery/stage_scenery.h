// The scenery behind the board and the lobby's stage: five layers, whose pictures come from a numbered set.
#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/component.h"

namespace zambro {

class GlueStageCtrl final : public Component {
  ZAMBRO_TYPE(GlueStageCtrl, Component)

 public:
  // Finds the layers and shows set 1.
  void Prepare();
  // A layer that is missing is left out.
  void UpdateCss(int32_t BG_id);

  const std::string& StringIdForMoving() const { return mStringIdForMoving; }

 private:
  void OnCreate() override;
  void OnDisable() override;

  Ref<SceneObject> BG;
  Ref<SceneObject> MOUNTAIN;
  Ref<SceneObject> Left_Mountain;
  Ref<SceneObject> Right_Mountain;
  Ref<SceneObject> BG_Light;
  std::string mStringIdForMoving;
};

}  // namespace zambro
