/*
 * Keeps a file's bytes in a string or in a native buffer and serves both through the same
 * accessors. A count of -1 means not found, 0 an empty file.
 */
#include "core/files/raw_data.h"

#include <stdexcept>
#include <utility>

namespace zambro {

const std::string RawData::BytesEmpty;

RawData::RawData(std::string data) : mData(std::move(data)), mByteCount(static_cast<int32_t>(mData->size())) {
  if (!std::in_range<int32_t>(mData->size())) throw std::length_error("the file is larger than 2 GB");
}

RawData::RawData(uint8_t* raw, int32_t byteCount, DestroyBuffer destroyBuffer)
    : mRaw(raw, destroyBuffer), mByteCount(byteCount) {}

const std::string* RawData::bytes() const {
  if (mData) return &*mData;
  // Comes before the buffer is looked at, so an empty file gives an empty string even after
  // Dispose.
  if (mByteCount == 0) return &BytesEmpty;
  if (!valid() || !mRaw) return nullptr;
  // The copy is kept, so later calls return the same string.
  return &mData.emplace(View());
}

const uint8_t* RawData::dataAddr() const {
  if (mRaw) return mRaw.get();
  return mData && !mData->empty() ? reinterpret_cast<const uint8_t*>(mData->data()) : nullptr;
}

std::string_view RawData::View() const {
  if (!valid() || dataAddr() == nullptr) return {};
  return {reinterpret_cast<const char*>(dataAddr()), static_cast<size_t>(mByteCount)};
}

}  // namespace zambro
