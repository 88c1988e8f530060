// Textures stored in compressed blocks, and the check that no player could tell them from their plain pixels.
#pragma once

#include <string>
#include <string_view>

#include "platform/package/texture_blob.h"

namespace zambro::pack {

// In decibels, over the four channels of the premultiplied pixels, which are what is drawn: below this, flat
// colours band and soft edges show their blocks.
inline constexpr double kLeastPeakSignalToNoise = 45;

struct CompressedTexture {
  std::string data;        // The blob's, after its header.
  int64_t plainBytes = 0;  // The same levels at four bytes a pixel.
  double worstRatio =
      0;  // The least peak signal-to-noise ratio of its levels, in decibels; infinite when exact.
  int worstLevel = 0;

  // What the packer says of it, such as "BC1, 16 by 12, 5 levels, 1020 B in RGBA, 152 B in BC1, 52.3 dB at
  // worst (level 0)", or "exact" in place of the figure.
  std::string Report(const TextureBlobHeader& header) const;
};

// The blob's data for the header's format and levels, from four bytes a pixel with straight alpha. Throws,
// with its figure, when a level falls below the least peak signal-to-noise ratio.
CompressedTexture Compress(const TextureBlobHeader& header, std::string_view rgba);

}  // namespace zambro::pack
