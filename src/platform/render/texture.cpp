#include "platform/render/texture.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/base/log.h"

namespace zambro {

const Image& Texture::GetImage() const {
  if (!mImage.IsEmpty() || !mSource || IsEmpty()) return mImage;
  try {
    Image image = mSource();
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
  GetImage();
  mSource = nullptr;
  mImage.Paste(source, x, row);
  mPastedRows.emplace_back(std::clamp(row, 0, Height()), std::clamp(row + source.Height(), 0, Height()));
}

std::optional<Image> Texture::LetGoOfPixels() {
  if (!mSource) return std::nullopt;
  GetImage();
  if (!mSource) return std::nullopt;
  return std::exchange(mImage, {});
}

std::pair<int, int> Texture::RowsChangedSince(uint32_t version) const {
  int first = Height();
  int end = 0;
  for (size_t i = version; i < mPastedRows.size(); ++i) {
    first = std::min(first, mPastedRows[i].first);
    end = std::max(end, mPastedRows[i].second);
  }
  return {std::min(first, end), end};
}

void Texture::OnDestroy() {
  mImage = {};
  mSize = {};
  mSource = nullptr;
}

}  // namespace zambro
