// Makes the assets of an atlas: its texture, and its sprites in the forms that sprite renderers, widgets and
// the game's sprite cache take. docs/content.md lists their names.
#pragma once

#include "pack/rendering.h"

namespace zambro::pack {

std::vector<RenderedAsset> RenderAtlas(const std::string& name, const AtlasSource& atlas, Cache& cache);

}  // namespace zambro::pack
