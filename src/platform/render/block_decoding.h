// The game's own decoding of compressed blocks, for drivers that cannot sample them and for the few uses
// that need plain pixels. Each block is 4 by 4 pixels, given row by row from the top left.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/render/image.h"

namespace zambro {

using DecodedBlock = std::array<Pixel, 16>;

// 8 bytes: two colours of 5, 6 and 5 bits and a 2-bit index a pixel. Every pixel is opaque, and where the
// first colour is not above the second, index 3 is black.
DecodedBlock DecodeBc1Block(std::span<const uint8_t, 8> block);
// 16 bytes: the alpha block, then the colour block in any of its five modes.
DecodedBlock DecodeEtc2RgbaBlock(std::span<const uint8_t, 16> block);

}  // namespace zambro
