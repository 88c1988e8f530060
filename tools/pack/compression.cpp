/*
 * Turns straight-alpha pixels into BC1 blocks and refuses a texture that loses too much by it.
 * Compress premultiplies the picture, makes its smaller levels, encodes each and decodes it again,
 * and measures the decoded pixels against the plain ones. The blocks are joined with the whole
 * picture first, and the worst figure is kept for Report.
 */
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
  // A mean square of 1 gives 10 * log10(65025), about 48.1 dB; the bar of 45 dB lies near a mean
  // square of 2.06.
  return 10 * std::log10(kFull * kFull / meanSquare);
}

// Colour only: what alpha there is must be lost within the bar.
std::string Bc1Blocks(Image level) {
  // The level is a copy, so Compress still measures against the true alpha. With alpha 250
  // throughout, the loss of 5 in one channel of four has a mean square of 6.25, or 40.2 dB at
  // best, and the texture is refused.
  for (Pixel& pixel : level.Pixels()) pixel.a = static_cast<uint8_t>(kFull);
  std::string blocks(static_cast<size_t>(LevelSize(PixelFormat::Bc1, level.Width(), level.Height())), '\0');
  squish::CompressImage(reinterpret_cast<const squish::u8*>(level.Pixels().data()), level.Width(),
                        level.Height(), blocks.data(), squish::kDxt1 | squish::kColourClusterFit);
  return blocks;
}

// In the unit that keeps it short.
std::string Amount(int64_t bytes) {
  constexpr double kKibibyte = 1024;
  // 1020 stays "1020 B", and 1536 becomes "1.5 KiB".
  if (bytes < kKibibyte) return fmt::format("{} B", bytes);
  if (bytes < kKibibyte * kKibibyte) return fmt::format("{:.1f} KiB", static_cast<double>(bytes) / kKibibyte);
  return fmt::format("{:.1f} MiB", static_cast<double>(bytes) / (kKibibyte * kKibibyte));
}

}  // namespace

std::string CompressedTexture::Report(const TextureBlobHeader& header) const {
  const std::string figure =
      std::isinf(worstRatio) ? "exact" : fmt::format("{:.1f} dB at worst (level {})", worstRatio, worstLevel);
  return fmt::format("BC1, {} by {}, {} level{}, {} in RGBA, {} in BC1, {}", header.width, header.height,
                     header.mipCount, header.mipCount == 1 ? "" : "s", Amount(plainBytes),
                     Amount(static_cast<int64_t>(data.size())), figure);
}

CompressedTexture Compress(const TextureBlobHeader& header, std::string_view rgba) {
  if (header.format != TextureBlobHeader::kBc1) {
    throw std::invalid_argument(fmt::format("the texture format {} is not made here", header.format));
  }
  // Premultiplied, as the game shrinks and draws them.
  Image whole = Image::FromBytes(header.width, header.height, rgba);
  Premultiply(whole.Pixels());
  std::vector<Image> levels;
  if (header.mipCount > 1) levels = whole.SmallerCopies();
  levels.insert(levels.begin(), std::move(whole));

  // Starts at infinity, so the first level with any loss takes its place; if none has any, Report
  // says "exact".
  CompressedTexture compressed{.worstRatio = std::numeric_limits<double>::infinity()};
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
    compressed.data += blocks;
    // At 16 by 12 with five levels this adds up 192, 48, 12, 2 and 1 pixels, 1020 bytes in all.
    compressed.plainBytes += LevelSize(PixelFormat::Rgba, plain.Width(), plain.Height());
    // Of equal ratios, the earlier level is kept.
    if (ratio < compressed.worstRatio) {
      compressed.worstRatio = ratio;
      compressed.worstLevel = static_cast<int>(level);
    }
  }
  return compressed;
}

}  // namespace zambro::pack
