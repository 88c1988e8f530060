/*
 * Decodes a file's UTF-8 bytes into UTF-16 text.
 */
#include "resources/store/char_data.h"

#include "core/files/raw_data.h"
#include "core/files/utf8.h"

namespace zambro {

bool CharData::Load(const RawData& rawData) {
  mData.reset();
  mSize = rawData.byteCount();
  if (mSize <= 0) return IsValid();

  // UTF-8 never gives more UTF-16 units than it has bytes, so 3 bytes reserve 4 units with the
  // NUL.
  const int64_t capacity = (int64_t{mSize} + 1) * int64_t{sizeof(char16_t)};
  mData.reset(static_cast<char16_t*>(NativeMemory::Alloc(capacity, NativeMemoryType::AssetBundle)));
  mSize = UTF8::Decode(mData.get(), mSize, rawData.bytep(), mSize);
  mData[static_cast<size_t>(mSize)] = u'\0';
  return true;
}

}  // namespace zambro
