/*
 * Moves pixels between an image's tightly packed RGBA rows and picture files, and does the sums
 * for shrinking them and for multiplying by alpha. Decode goes from the file through an SDL
 * surface to FromBytes. The encoders go the other way: View lends the pixels to a surface, Convert
 * drops the alpha where asked, and Encode gathers the output in a string. A failed SDL step
 * travels on as a null surface until Fail turns it into an exception. Crop is a Paste into a
 * smaller image, and SmallerCopies applies Halved to its own last result.
 */
#include "platform/render/image.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

namespace zambro {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)>;

constexpr std::string_view kPngSignature = "\x89PNG";
constexpr std::string_view kJpegSignature = "\xFF\xD8";

// Runs in the constructor's initialiser list, so a bad side throws before any pixel is allocated.
// A side of 0 passes and gives an empty picture. The largest result is 16384 * 16384 = 268435456.
size_t PixelCount(int width, int height) {
  if (width < 0 || height < 0 || width > Image::kMaxSide || height > Image::kMaxSide) {
    throw std::invalid_argument(fmt::format("a picture cannot be {} by {}", width, height));
  }
  return static_cast<size_t>(width) * height;
}

[[noreturn]] void Fail(std::string_view action) {
  throw std::runtime_error(fmt::format("the picture cannot be {}: {}", action, SDL_GetError()));
}

// The decoders start themselves on first use, but not safely on two threads at once.
void StartCodecs() { [[maybe_unused]] static const int kStarted = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

// The image's own pixels, which the encoders only read.
Surface View(const Image& image) {
  if (image.IsEmpty()) throw std::invalid_argument("an empty picture cannot be encoded");
  // The surface borrows these pixels and never frees them, so the image must outlive it. RGBA32
  // means r, g, b, a in memory order on any machine, which is how Pixel lays them out.
  return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.Pixels().data()), image.Width(),
                                             image.Height(), sizeof(Pixel) * CHAR_BIT,
                                             static_cast<int>(image.Width() * sizeof(Pixel)),
                                             SDL_PIXELFORMAT_RGBA32),
          SDL_FreeSurface};
}

// Which pixels of a row or column of the larger picture make one of the halved picture, and how much of
// each, in 1/kWhole parts.
struct Taps {
  static constexpr int kWhole = 256;
  static constexpr int kShift = 16;  // kWhole squared is 1 << kShift.
  // Halving shrinks a side by at most 3 times (3 to 1), so an area never touches more than 3 pixels.
  static constexpr int kMost = 3;

  int first = 0;
  int count = 0;
  std::array<int, kMost> weights{};
};

// From 5 pixels to 2, pixel 0 covers [0, 5) and the source pixels cover [0, 2), [2, 4) and [4, 6).
// The overlaps 2, 2 and 1 give weights 102, 102 and 51, which is 255 in all, so the middle one
// becomes 103.
std::vector<Taps> TapsForHalving(int from, int to) {
  std::vector<Taps> all(static_cast<size_t>(to));
  // In units of 1/(from * to) of a pixel, pixel i of the result covers [i * from, (i + 1) * from) and pixel k
  // of the source covers [k * to, (k + 1) * to).
  for (int i = 0; i < to; ++i) {
    Taps& taps = all[static_cast<size_t>(i)];
    const int64_t begin = int64_t{i} * from;
    const int64_t end = begin + from;
    taps.first = static_cast<int>(begin / to);
    int given = 0;
    // The last area ends at from * to, so k stays below from and no tap reaches past the picture's
    // edge.
    for (int64_t k = taps.first; k * to < end; ++k) {
      const int64_t overlap = std::min(end, (k + 1) * to) - std::max(begin, k * to);
      const auto weight = static_cast<int>((overlap * Taps::kWhole + from / 2) / from);
      taps.weights.at(static_cast<size_t>(taps.count++)) = weight;
      given += weight;
    }
    // The middle tap takes what rounding left over, so that the weights add up to a whole.
    taps.weights.at(static_cast<size_t>(taps.count / 2)) += Taps::kWhole - given;
  }
  return all;
}

// A null surface passes straight through, so callers check once, after the conversion, and SDL's
// message from the earlier step is still there for Fail.
Surface Convert(const Surface& surface, SDL_PixelFormatEnum format) {
  return {surface ? SDL_ConvertSurfaceFormat(surface.get(), format, 0) : nullptr, SDL_FreeSurface};
}

// The save function must leave the stream open: it has no close callback, and the unique_ptr here
// frees it.
template <class Save>
std::string Encode(const Surface& surface, const Save& save) {
  StartCodecs();
  const Stream stream(SDL_AllocRW(), SDL_FreeRW);
  if (!surface || !stream) Fail("encoded");

  std::string file;
  *stream = {};
  // The write callback is a plain function pointer and can capture nothing, so it finds the string
  // through this field. It has to be set after the stream has been zeroed.
  stream->hidden.unknown.data1 = &file;
  stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
  stream->write = [](SDL_RWops* self, const void* bytes, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(bytes), size * count);
    // SDL counts objects here, not bytes; a smaller number would be taken for a failed write.
    return count;
  };
  if (save(surface.get(), stream.get()) != 0) Fail("encoded");
  return file;
}

}  // namespace

Image::Image(int width, int height, Pixel fill)
    : mWidth(width), mHeight(height), mPixels(PixelCount(width, height), fill) {}

Image Image::FromBytes(int width, int height, std::string_view rgba) {
  const size_t size = PixelCount(width, height) * sizeof(Pixel);
  // Bytes beyond the needed ones are ignored. The copy below takes rows back to back, so the
  // source may have no padding between them.
  if (rgba.size() < size) {
    throw std::invalid_argument(
        fmt::format("{} bytes are too few for {} by {} pixels", rgba.size(), width, height));
  }
  Image image(width, height);
  std::copy_n(rgba.data(), size, reinterpret_cast<char*>(image.mPixels.data()));
  return image;
}

Image Image::Decode(std::string_view file) {
  const bool isPng = file.starts_with(kPngSignature);
  // The length limit keeps the cast to int below from overflowing.
  if ((!isPng && !file.starts_with(kJpegSignature)) || file.size() > INT_MAX) {
    throw std::runtime_error("the picture is neither PNG nor JPEG");
  }
  StartCodecs();
  SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  // SDL_TRUE hands the stream to the loader, which closes it on failure too, so the raw pointer
  // needs no owner here.
  const Surface decoded(IMG_LoadTyped_RW(stream, SDL_TRUE, isPng ? "PNG" : "JPG"), SDL_FreeSurface);
  const Surface rgba = Convert(decoded, SDL_PIXELFORMAT_RGBA32);
  if (!rgba) Fail("decoded");
  // A picture that decodes well but has a side above kMaxSide is still refused here, with
  // invalid_argument instead of runtime_error.
  return FromBytes(rgba->w, rgba->h,
                   {static_cast<const char*>(rgba->pixels), static_cast<size_t>(rgba->pitch) * rgba->h});
}

std::string Image::EncodePng(bool withAlpha) const {
  const auto save = [](SDL_Surface* surface, SDL_RWops* out) {
    return IMG_SavePNG_RW(surface, out, SDL_FALSE);
  };
  // RGB24 simply drops the alpha: a transparent pixel comes out in whatever colour it holds, not
  // blended with a background.
  return Encode(withAlpha ? View(*this) : Convert(View(*this), SDL_PIXELFORMAT_RGB24), save);
}

std::string Image::EncodeJpeg(int quality) const {
  return Encode(Convert(View(*this), SDL_PIXELFORMAT_RGB24), [quality](SDL_Surface* surface, SDL_RWops* out) {
    return IMG_SaveJPG_RW(surface, out, SDL_FALSE, quality);
  });
}

std::string_view Image::Bytes() const {
  return {reinterpret_cast<const char*>(mPixels.data()), mPixels.size() * sizeof(Pixel)};
}

// Clamps both edges and takes the difference. In a picture 10 wide, x = -3 with width 5 gives
// edges 0 and 2, so the part is 2 wide, not 5. The sums are 64-bit so that a huge width cannot
// overflow, and a negative width ends as 0.
Image Image::Crop(int x, int row, int width, int height) const {
  const auto within = [](int64_t value, int side) {
    return static_cast<int>(std::clamp<int64_t>(value, 0, side));
  };
  const int left = within(x, mWidth);
  const int top = within(row, mHeight);
  Image part(std::max(within(int64_t{x} + width, mWidth) - left, 0),
             std::max(within(int64_t{row} + height, mHeight) - top, 0));
  part.Paste(*this, -left, -top);
  return part;
}

namespace {

// The share of `alpha` in `channel`, rounded: (channel * alpha + 127) / 255 exactly, without a division or a
// branch, since whole pictures go through here.
uint8_t Scaled(unsigned channel, unsigned alpha) {
  constexpr unsigned kHalf = 128;
  constexpr unsigned kShift = 8;
  // For 255 * 255 the product is 65153, and shifting that alone would give 254. Adding its own
  // upper part, 254, first makes 65407 and so 255, which leaves opaque pixels unchanged.
  const unsigned product = channel * alpha + kHalf;
  return static_cast<uint8_t>((product + (product >> kShift)) >> kShift);
}

}  // namespace

Pixel Premultiplied(Pixel pixel) {
  return {Scaled(pixel.r, pixel.a), Scaled(pixel.g, pixel.a), Scaled(pixel.b, pixel.a), pixel.a};
}

// Must run once only on the same pixels: 200 at alpha 128 becomes 100, and a second pass would
// make it 50.
void Premultiply(std::span<Pixel> pixels) {
  for (Pixel& pixel : pixels) pixel = Premultiplied(pixel);
}

Image Image::Halved() const {
  if (IsEmpty()) return {};
  Image half(std::max(mWidth / 2, 1), std::max(mHeight / 2, 1));
  if (mWidth % 2 == 0 && mHeight % 2 == 0) {
    // The common case, and the same sums as below, where every weight would be a half.
    for (int y = 0; y < half.mHeight; ++y) {
      const Pixel* top = &At(0, 2 * y);
      const Pixel* bottom = &At(0, 2 * y + 1);
      for (int x = 0; x < half.mWidth; ++x, top += 2, bottom += 2) {
        const auto average = [&](uint8_t Pixel::* channel) {
          return static_cast<uint8_t>(
              (top[0].*channel + top[1].*channel + bottom[0].*channel + bottom[1].*channel + 2) / 4);
        };
        half.At(x, y) = {average(&Pixel::r), average(&Pixel::g), average(&Pixel::b), average(&Pixel::a)};
      }
    }
    return half;
  }
  // One odd side is enough to come here; an even side then gets two weights of 128, and a side of
  // 1 a single weight of 256.
  const std::vector<Taps> across = TapsForHalving(mWidth, half.mWidth);
  const std::vector<Taps> down = TapsForHalving(mHeight, half.mHeight);
  for (int y = 0; y < half.mHeight; ++y) {
    const Taps& rows = down[static_cast<size_t>(y)];
    for (int x = 0; x < half.mWidth; ++x) {
      const Taps& columns = across[static_cast<size_t>(x)];
      constexpr uint32_t kHalf = 1u << (Taps::kShift - 1);
      // Starting from a half makes the final shift round to nearest. The weights of a pixel add up
      // to 65536, so a sum is at most 255 * 65536 + 32768, which fits 32 bits and shifts back to
      // 255.
      std::array<uint32_t, 4> sum{kHalf, kHalf, kHalf, kHalf};
      for (int j = 0; j < rows.count; ++j) {
        const Pixel* row = &At(columns.first, rows.first + j);
        for (int i = 0; i < columns.count; ++i) {
          const auto weight = static_cast<uint32_t>(rows.weights[static_cast<size_t>(j)] *
                                                    columns.weights[static_cast<size_t>(i)]);
          sum[0] += row[i].r * weight;
          sum[1] += row[i].g * weight;
          sum[2] += row[i].b * weight;
          sum[3] += row[i].a * weight;
        }
      }
      const auto channel = [&sum](size_t index) { return static_cast<uint8_t>(sum[index] >> Taps::kShift); };
      half.At(x, y) = {channel(0), channel(1), channel(2), channel(3)};
    }
  }
  return half;
}

std::vector<Image> Image::SmallerCopies() const {
  std::vector<Image> copies;
  // A 5 by 2 picture gives 2 by 1, then 1 by 1; one that is already a single pixel gives no
  // copies. Growing the vector may move its images, so level is taken anew from back() after each
  // push.
  for (const Image* level = this; level->mWidth > 1 || level->mHeight > 1; level = &copies.back()) {
    copies.push_back(level->Halved());
  }
  return copies;
}

// Replaces pixels, alpha included, without blending. A source 4 wide at x = -1 has left = 0 and
// count = 3, and is read from its column 1.
void Image::Paste(const Image& source, int x, int row) {
  const int left = std::max(x, 0);
  const int count = std::min(x + source.mWidth, mWidth) - left;
  if (count <= 0) return;
  for (int y = std::max(row, 0); y < std::min(row + source.mHeight, mHeight); ++y) {
    std::copy_n(&source.At(left - x, y - row), count, &At(left, y));
  }
}

}  // namespace zambro
