/*
 * Brings a texture's pixels to the graphics device by two routes: prepared on the background
 * thread and collected through a future, or read on the spot by GetImage. Both call the same
 * source and reject pixels of another size. A paste drops the prepared pixels and the source, so
 * the image in memory is then the one that counts, and the touched rows are recorded for later
 * copies.
 */
#include "platform/render/texture.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/base/background.h"
#include "platform/base/log.h"

namespace zambro {
namespace {

// On the background thread: it has only its own copies to work on.
PreparedPixels Prepare(const PixelSource& source, glm::ivec2 size, bool withSmallerCopies,
                       const std::vector<PixelFormat>& asStored) {
  StoredPixels stored = source();
  if (stored.Width() != size.x || stored.Height() != size.y) {
    throw std::runtime_error(fmt::format("they are {} by {}", stored.Width(), stored.Height()));
  }
  PreparedPixels prepared;
  // Blocks in a format from the list skip premultiplying and shrinking; other compressed ones go
  // on below and become images.
  if (stored.IsCompressed() && std::ranges::find(asStored, stored.Format()) != asStored.end()) {
    prepared.asStored = std::move(stored);
    return prepared;
  }
  if (withSmallerCopies && stored.LevelCount() > 1) {
    prepared.levels = std::move(stored).TakeLevels();
    for (Image& level : prepared.levels) Premultiply(level.Pixels());
    return prepared;
  }
  Image image = std::move(stored).TakeWhole();
  Premultiply(image.Pixels());
  // Shrinking after premultiplying keeps the colour of transparent pixels from bleeding into the
  // copies. It must also come before the image is moved into the list.
  if (withSmallerCopies) prepared.levels = image.SmallerCopies();
  prepared.levels.insert(prepared.levels.begin(), std::move(image));
  return prepared;
}

}  // namespace

Texture::Texture(glm::ivec2 size, PixelSource source, TextureFilter filter, TextureWrap wrap)
    : mSize(size), mFilter(filter), mWrap(wrap), mSource(std::move(source)) {}

void Texture::MakeReadyInBackground(std::span<const PixelFormat> asStored) {
  // The flag is set even if nothing is started, so further calls stop here until ForgetCopy clears
  // it.
  if (std::exchange(mWasAskedToMakeReady, true) || IsEmpty() || !mSource || !mImage.IsEmpty()) return;
  mPrepared =
      background::Run([source = mSource, size = mSize, isTrilinear = mFilter == TextureFilter::Trilinear,
                       asStored = std::vector(asStored.begin(), asStored.end())] {
        return Prepare(source, size, isTrilinear, asStored);
      });
}

const Image& Texture::GetImage() const {
  if (!mImage.IsEmpty() || !mSource || IsEmpty()) return mImage;
  try {
    Image image = mSource().TakeWhole();
    if (image.Width() != Width() || image.Height() != Height()) {
      throw std::runtime_error(fmt::format("they are {} by {} now", image.Width(), image.Height()));
    }
    mImage = std::move(image);
  } catch (const std::exception& error) {
    engine_log::Error(
        fmt::format("the pixels of the texture '{}' cannot be read again: {}", Name(), error.what()));
    // Once is enough: the texture is drawn as nothing from now on.
    mSource = nullptr;
  }
  return mImage;
}

void Texture::Paste(const Image& source, int x, int row) {
  mPrepared = {};
  // Must come before the source is dropped: the pixels around the pasted area may still have to be
  // read.
  GetImage();
  mSource = nullptr;
  mImage.Paste(source, x, row);
  // In a texture of 64 rows, 10 rows pasted at row -4 are recorded as 0 to 6.
  mPastedRows.emplace_back(std::clamp(row, 0, Height()), std::clamp(row + source.Height(), 0, Height()));
}

std::optional<Image> Texture::LetGoOfPixels() {
  if (!mSource) return std::nullopt;
  GetImage();
  // A failed read clears the source, and the empty image must not pass for pixels.
  if (!mSource) return std::nullopt;
  return std::exchange(mImage, {});
}

std::optional<PreparedPixels> Texture::TakePrepared() {
  if (!mPrepared.valid()) return std::nullopt;
  try {
    return mPrepared.get();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool Texture::IsReadyToCopy() const {
  return !mPrepared.valid() || mPrepared.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::pair<int, int> Texture::RowsChangedSince(uint32_t version) const {
  int first = Height();
  int end = 0;
  for (size_t i = version; i < mPastedRows.size(); ++i) {
    first = std::min(first, mPastedRows[i].first);
    end = std::max(end, mPastedRows[i].second);
  }
  // Without a paste since `version`, first is still the height and end 0, which gives the empty
  // range 0 to 0.
  return {std::min(first, end), end};
}

void Texture::OnDestroy() {
  mPrepared = {};
  mImage = {};
  mSize = {};
  mSource = nullptr;
}

}  // namespace zambro
