// Textures stored in compressed blocks, and the check that no player could tell them from their plain pixels.
#pragma once

#include <string>
#include <string_view>

#include "platform/package/texture_blob.h"

namespace zambro::pack {

// In decibels, over the four channels of the premultiplied pixels, which are what is drawn: below this, flat
// colours band and soft edges show their blocks.
inline constexpr double kLeastPeakSignalToNoise = 45;

// The blob's data for the header's format and levels, from four bytes a pixel with straight alpha. Throws,
// with its figure, when a level falls below the least peak signal-to-noise ratio.
std::string Compress(const TextureBlobHeader& header, std::string_view rgba);

}  // namespace zambro::pack
