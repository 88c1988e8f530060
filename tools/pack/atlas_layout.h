// Finds a place for every sprite of an atlas.
#pragma once

#include <span>
#include <vector>

#include "pack/picture.h"

namespace zambro::pack {

// Each sprite's edge is repeated this far all round, so that filtering does not reach a neighbour, even at a
// quarter of the size.
inline constexpr int kSpriteMargin = 4;

struct AtlasLayout {
  // Of a sprite's top left pixel, from the atlas's top left.
  struct Place {
    int x = 0;
    int y = 0;
  };

  // Throws when the sprites do not fit into the largest texture.
  static AtlasLayout Of(std::span<const Picture> sprites);

  int width = 0;
  int height = 0;
  std::vector<Place> places;
};

}  // namespace zambro::pack
