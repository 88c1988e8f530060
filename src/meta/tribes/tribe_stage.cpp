/*
 * After the base class's own update, spreads mScale_x over all axes of the child, if there is one.
 */
#include "meta/tribes/tribe_stage.h"

#include "platform/scene/scene_object.h"

namespace zambro {

void TribeStageUICtrl::OnUpdateScale() {
  ScrollSurface::OnUpdateScale();
  if (const Ref<SceneObject> fixer = Owner().Find("ScaleFixer"))
    fixer->GetTransform().SetLocalScale(Vec3(mScale_x));
}

}  // namespace zambro
