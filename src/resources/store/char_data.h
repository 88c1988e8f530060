// A file's text as UTF-16 in native memory, with a NUL after it.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/device/native_memory.h"

namespace zambro {

class RawData;

class CharData {
 public:
  // False when the data is not valid. Malformed UTF-8 gives no characters.
  bool Load(const RawData& rawData);
  void Dispose() { *this = {}; }

  bool IsValid() const { return mSize >= 0; }
  int32_t charCount() const { return mSize; }
  // Null for an empty file.
  const char16_t* data() const { return mData.get(); }
  std::u16string_view View() const { return {data(), mSize > 0 ? static_cast<size_t>(mSize) : 0}; }

 private:
  NativePtr<char16_t[]> mData;
  int32_t mSize = -1;
};

}  // namespace zambro
