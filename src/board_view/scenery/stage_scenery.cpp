/*
 * Finds five scenery layers by their paths under its own object and gives each a picture from a
 * numbered folder. Creation draws an id for moving tweens before Prepare looks up the layers and
 * shows the first set; UpdateCss can change the set later, using the layers found then.
 */
#include "board_view/scenery/stage_scenery.h"

#include "core/app/game_app_logic.h"
#include "platform/text/format.h"
#include "platform/tween/tween.h"
#include "ui/frames/finders.h"
#include "ui/widgets/lazy_texture.h"

namespace zambro {
namespace {

void ShowPicture(Ref<SceneObject> layer, const std::string& path) {
  const Ref<NGUILazyTexture> picture = layer ? layer->GetComponent<NGUILazyTexture>() : nullptr;
  if (picture) picture->SetFileUri(path);
}

}  // namespace

void GlueStageCtrl::OnCreate() {
  mStringIdForMoving = GameAppLogic::GenerateUniqueID();
  Prepare();
}

// Ends tweens that others run under the id they get from StringIdForMoving.
void GlueStageCtrl::OnDisable() { tween::Kill(mStringIdForMoving); }

void GlueStageCtrl::Prepare() {
  BG = M5UIPrefs::GO_FindCall_X(Owner(), "Bottom/BG");
  MOUNTAIN = M5UIPrefs::GO_FindCall_X(Owner(), "Bottom/MOUNTAIN");
  Left_Mountain = M5UIPrefs::GO_FindCall_X(Owner(), "BottomLeft/m");
  Right_Mountain = M5UIPrefs::GO_FindCall_X(Owner(), "BottomRight/m");
  BG_Light = M5UIPrefs::GO_FindCall_X(Owner(), "Top/Light");
  // Comes after the lookups, as layers still null would be skipped. Calling Prepare again
  // therefore also returns to set 1.
  UpdateCss(1);
}

void GlueStageCtrl::UpdateCss(int32_t BG_id) {
  // Set 3 gives "png/BoardCss/BG3/", so its mountain is "png/BoardCss/BG3/BG-Mountain".
  const std::string folder = Format("png/BoardCss/BG{0}/", BG_id);
  ShowPicture(BG, folder + "BG");
  ShowPicture(BG_Light, folder + "BG-Light");
  ShowPicture(MOUNTAIN, folder + "BG-Mountain");
  ShowPicture(Left_Mountain, folder + "Left-Mountain");
  ShowPicture(Right_Mountain, folder + "Right-Mountain");
}

}  // namespace zambro
