/*
 * Loads a picture at its natural size to learn its proportions, then scales it to the given
 * height.
 */
#include "meta/tribes/building_picture.h"

#include "ui/widgets/lazy_texture.h"

namespace zambro {

void SetBuildingPicture(Ref<NGUILazyTexture> picture, std::string_view path, int height, float alpha) {
  if (!picture) return;
  picture->SetFileUri(path);
  // A rule left from an earlier call would hold the size while MakePixelPerfect sets it.
  picture->SetAspectRule(AspectRule::Free);
  picture->MakePixelPerfect();
  picture->SetAspectRule(AspectRule::BasedOnHeight);
  picture->SetHeight(height);
  picture->SetAlpha(alpha);
}

}  // namespace zambro
