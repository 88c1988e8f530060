#include "platform/render/texture.h"

#include <algorithm>

namespace zambro {

void Texture::Paste(const Image& source, int x, int row) {
  mImage.Paste(source, x, row);
  mPastedRows.emplace_back(std::clamp(row, 0, Height()), std::clamp(row + source.Height(), 0, Height()));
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

}  // namespace zambro
