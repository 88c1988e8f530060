// A picture in memory, and its PNG and JPEG forms. Safe on any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zambro {

struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

inline constexpr Pixel kOpaqueBlack{0, 0, 0, 255};

// Each channel times alpha, rounded, as the graphics device blends.
Pixel Premultiplied(Pixel pixel);
void Premultiply(std::span<Pixel> pixels);

// Straight alpha. As in picture files, row 0 is the top one.
class Image {
 public:
  static constexpr int kMaxSide = 16384;

  Image() = default;
  // These throw for a side below 0 or above the maximum, and for too few bytes.
  Image(int width, int height, Pixel fill = {});
  static Image FromBytes(int width, int height, std::string_view rgba);

  // PNG or JPEG. Throws for anything else.
  static Image Decode(std::string_view file);
  std::string EncodePng(bool withAlpha = true) const;
  std::string EncodeJpeg(int quality) const;

  int Width() const { return mWidth; }
  int Height() const { return mHeight; }
  bool IsEmpty() const { return mPixels.empty(); }

  Pixel& At(int x, int row) { return mPixels[static_cast<size_t>(row) * mWidth + x]; }
  const Pixel& At(int x, int row) const { return mPixels[static_cast<size_t>(row) * mWidth + x]; }
  std::span<Pixel> Pixels() { return mPixels; }
  std::span<const Pixel> Pixels() const { return mPixels; }
  std::string_view Bytes() const;

  // What lies outside this image is left out, in both.
  Image Crop(int x, int row, int width, int height) const;
  void Paste(const Image& source, int x, int row);
  // Half as wide and high, rounded down but never below 1, each pixel the average of the area it covers. Odd
  // sides are shared out by area, so nothing drifts towards one edge. Blend premultiplied pixels only:
  // straight ones would darken at the edges of what is transparent.
  Image Halved() const;
  // Halved again and again down to a single pixel: the smaller copies that trilinear filtering reads.
  std::vector<Image> SmallerCopies() const;

 private:
  int mWidth = 0;
  int mHeight = 0;
  std::vector<Pixel> mPixels;
};

}  // namespace zambro
