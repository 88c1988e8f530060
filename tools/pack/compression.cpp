#include "pack/compression.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <squish.h>

#include "platform/render/image.h"
#include "platform/render/stored_pixels.h"

namespace zambro::pack {
namespace {

constexpr double kFull = 255;

// Infinite for equal pictures.
double PeakSignalToNoise(const Image& original, const Image& decoded) {
  double squares = 0;
  const auto plain = original.Pixels();
  const auto blocks = decoded.Pixels();
  for (size_t i = 0; i < plain.size(); ++i) {
    for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a}) {
      const int difference = static_cast<int>(plain[i].*channel) - static_cast<int>(blocks[i].*channel);
      squares += static_cast<double>(difference * difference);
    }
  }
  const double meanSquare = squares / (4.0 * static_cast<double>(plain.size()));
  if (meanSquare == 0) return std::numeric_limits<double>::infinity();
  return 10 * std::log10(kFull * kFull / meanSquare);
}

// Colour only: what alpha there is must be lost within the bar.
std::string Bc1Blocks(Image level) {
  for (Pixel& pixel : level.Pixels()) pixel.a = static_cast<uint8_t>(kFull);
  std::string blocks(static_cast<size_t>(LevelSize(PixelFormat::Bc1, level.Width(), level.Height())), '\0');
  squish::CompressImage(reinterpret_cast<const squish::u8*>(level.Pixels().data()), level.Width(),
                        level.Height(), blocks.data(), squish::kDxt1 | squish::kColourClusterFit);
  return blocks;
}

}  // namespace

std::string Compress(const TextureBlobHeader& header, std::string_view rgba) {
  if (header.format != TextureBlobHeader::kBc1) {
    throw std::invalid_argument(fmt::format("the texture format {} is not made here", header.format));
  }
  // Premultiplied, as the game shrinks and draws them.
  Image whole = Image::FromBytes(header.width, header.height, rgba);
  Premultiply(whole.Pixels());
  std::vector<Image> levels;
  if (header.mipCount > 1) levels = whole.SmallerCopies();
  levels.insert(levels.begin(), std::move(whole));

  std::string data;
  for (size_t level = 0; level < levels.size(); ++level) {
    const Image& plain = levels[level];
    const std::string blocks = Bc1Blocks(plain);
    const double ratio =
        PeakSignalToNoise(plain, Decode(PixelFormat::Bc1, plain.Width(), plain.Height(), blocks));
    if (ratio < kLeastPeakSignalToNoise) {
      throw std::runtime_error(fmt::format(
          "in BC1 blocks, level {} of the texture ({} by {}) comes to {:.1f} dB against its plain "
          "pixels, below the {} dB that no player could tell apart; leave it plain",
          level, plain.Width(), plain.Height(), ratio, kLeastPeakSignalToNoise));
    }
    data += blocks;
  }
  return data;
}

}  // namespace zambro::pack
