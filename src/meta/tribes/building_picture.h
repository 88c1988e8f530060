// How the building screens show a building's picture: at a given height, in its own proportions.
#pragma once

#include <string_view>

#include "platform/base/object.h"

namespace zambro {

class NGUILazyTexture;

// Nothing without a picture.
void SetBuildingPicture(Ref<NGUILazyTexture> picture, std::string_view path, int height, float alpha);

}  // namespace zambro
