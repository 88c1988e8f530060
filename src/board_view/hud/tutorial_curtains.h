// The two curtains that the tutorial lays over the screen. The upper one reaches down to what is being shown.
#pragma once

#include <string_view>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace zambro {

class CurtainEndCtrl final : public Component {
  ZAMBRO_TYPE(CurtainEndCtrl, Component)

 public:
  // Down to just above the highest brick.
  void ShowCurtainTop() const;
  // Down to the board's reference point, where it also puts the object, if one is given.
  void ShowCurtainVirtualBrick(Ref<SceneObject> RoundedParent) const;
  // Over the whole screen; with `EmptyFull` without a picture.
  void CurtainTopClose(bool EmptyFull) const;

 private:
  void OnCreate() override;

  void StretchTopTo(Vec3 worldPoint, std::string_view picture) const;

  Ref<SceneObject> mCurtainTop;
  Ref<SceneObject> mCurtainBottom;
};

}  // namespace zambro
