// Makes the assets of an atlas called NAME: the texture "NAME.png" and the list of its sprites, "NAME.atlas".
// The game asks for those below "addons/atlas/" as templates, so these also get the template "NAME".
#pragma once

#include "pack/rendering.h"

namespace zambro::pack {

std::vector<RenderedAsset> RenderAtlas(const std::string& name, const AtlasSource& atlas, Cache& cache);

}  // namespace zambro::pack
