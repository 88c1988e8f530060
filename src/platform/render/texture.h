// A picture to draw with. It needs no display: the graphics device copies it when it is first drawn.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/base/math.h"
#include "platform/render/image.h"

namespace zambro {

// Trilinear also keeps smaller copies, so that the picture stays smooth when it is shrunk.
enum class TextureFilter { Point, Bilinear, Trilinear };
enum class TextureWrap { Repeat, Clamp };

// Texture coordinates start at the bottom left.
class Texture final : public Asset {
  ZAMBRO_TYPE(Texture, Asset)

 public:
  explicit Texture(Image image, TextureFilter filter = TextureFilter::Bilinear,
                   TextureWrap wrap = TextureWrap::Clamp)
      : mImage(std::move(image)), mFilter(filter), mWrap(wrap) {}

  int Width() const { return mImage.Width(); }
  int Height() const { return mImage.Height(); }
  Vec2 Size() const { return {Width(), Height()}; }
  TextureFilter Filter() const { return mFilter; }
  TextureWrap Wrap() const { return mWrap; }

  const Image& GetImage() const { return mImage; }
  void Paste(const Image& source, int x, int row);

  // For the graphics device: a count of the pastes, and the first and one past the last row that the pastes
  // after `version` touched.
  uint32_t Version() const { return static_cast<uint32_t>(mPastedRows.size()); }
  std::pair<int, int> RowsChangedSince(uint32_t version) const;

 private:
  void OnDestroy() override { mImage = {}; }

  Image mImage;
  TextureFilter mFilter;
  TextureWrap mWrap;
  std::vector<std::pair<int, int>> mPastedRows;
};

}  // namespace zambro
