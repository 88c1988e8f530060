// A picture to draw with. It needs no display: the graphics device copies it when it is first drawn.
#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/base/math.h"
#include "platform/render/image.h"
#include "platform/render/stored_pixels.h"

namespace zambro {

// Trilinear also keeps smaller copies, so that the picture stays smooth when it is shrunk.
enum class TextureFilter { Point, Bilinear, Trilinear };
enum class TextureWrap { Repeat, Clamp };

// Reads a texture's pixels again from where they came from, on any thread, in the form they are stored in. It
// throws when it cannot.
using PixelSource = std::function<StoredPixels()>;

// Pixels as the graphics device takes them: premultiplied, and for a trilinear texture followed by its
// smaller copies, stored or made. Or, for blocks of a format that the device takes as they are, those.
struct PreparedPixels {
  std::vector<Image> levels;
  std::optional<StoredPixels> asStored;
};

// Texture coordinates start at the bottom left.
class Texture final : public Asset {
  ZAMBRO_TYPE(Texture, Asset)

 public:
  explicit Texture(Image image, TextureFilter filter = TextureFilter::Bilinear,
                   TextureWrap wrap = TextureWrap::Clamp)
      : mImage(std::move(image)), mSize(mImage.Width(), mImage.Height()), mFilter(filter), mWrap(wrap) {}
  // Pixels that the source reads when they are first needed: in the background if the graphics device asks
  // for them first, which it does from the first list that draws the texture, and on the spot otherwise. A
  // texture that is never drawn never holds them. The source must give this size.
  Texture(glm::ivec2 size, PixelSource source, TextureFilter filter, TextureWrap wrap);

  int Width() const { return mSize.x; }
  int Height() const { return mSize.y; }
  Vec2 Size() const { return mSize; }
  TextureFilter Filter() const { return mFilter; }
  TextureWrap Wrap() const { return mWrap; }
  // Without a pixel, as a destroyed texture is.
  bool IsEmpty() const { return mSize.x == 0 || mSize.y == 0; }

  // Read again first if the texture had let go of them; empty if that fails, which is logged once.
  const Image& GetImage() const;
  // A texture that was pasted into holds its pixels from then on.
  void Paste(const Image& source, int x, int row);

  // Where the pixels can be read again, so that the texture need not keep them once the graphics device holds
  // its copy. The source must give the same size.
  void SetSource(PixelSource source) { mSource = std::move(source); }
  // For the graphics device, as it makes its copy: the pixels, if the texture can read them again; it then no
  // longer holds them. Nothing for a texture that must keep its own.
  std::optional<Image> LetGoOfPixels();
  // For the graphics device, when a list first draws the texture: the pixels are read on the background
  // thread, decoded, premultiplied, and for a trilinear texture shrunk unless smaller levels were stored,
  // while the game goes on. Blocks of the formats `asStored` stay as they are. Once in the texture's life,
  // and only for one that holds no pixels and can read them.
  void MakeReadyInBackground(std::span<const PixelFormat> asStored = {});
  bool WasAskedToMakeReady() const { return mWasAskedToMakeReady; }
  // For the graphics device, as it makes its premultiplied copy: the pixels made ready in the background,
  // waited for if they are still on their way. Nothing if they were not asked for, if a paste has made them
  // stale, or if they could not be read, which the reading again that follows reports.
  std::optional<PreparedPixels> TakePrepared();
  // False while pixels made ready in the background are still on their way.
  bool IsReadyToCopy() const;
  // For a copy that has no use for them: they go unused.
  void ForgetPrepared() { mPrepared = {}; }
  // Whether the pixels can be read again from where they came from, so that the graphics device may let go of
  // its copy and make another when the texture is drawn again. A paste makes the texture hold its own.
  bool CanReadPixelsAgain() const { return mSource != nullptr; }
  // For the graphics device, once it has let go of its premultiplied copy: the next list that draws the
  // texture has its pixels made ready in the background again, as the first did.
  void ForgetCopy() {
    mPrepared = {};
    mWasAskedToMakeReady = false;
  }

  // For the graphics device: a count of the pastes, and the first and one past the last row that the pastes
  // after `version` touched.
  uint32_t Version() const { return static_cast<uint32_t>(mPastedRows.size()); }
  std::pair<int, int> RowsChangedSince(uint32_t version) const;

 private:
  void OnDestroy() override;

  // Filled from the source again whenever it is needed.
  mutable Image mImage;
  std::future<PreparedPixels> mPrepared;
  bool mWasAskedToMakeReady = false;
  glm::ivec2 mSize;
  TextureFilter mFilter;
  TextureWrap mWrap;
  mutable PixelSource mSource;
  std::vector<std::pair<int, int>> mPastedRows;
};

}  // namespace zambro
