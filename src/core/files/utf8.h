// The strict UTF-8 codec of the data files: one malformed byte, and none of the text counts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/device/native_memory.h"

namespace zambro {

class UTF8 {
 public:
  // The number of units written, or 0 for malformed input. A last sequence that is cut short is dropped.
  static int32_t Decode(char16_t* pDest, int32_t nDstLen, const uint8_t* pSrc, int32_t nSrcLen);
  // The number of bytes written. Three for each unit are always enough room.
  static int32_t Convert(uint8_t* pDest, int32_t nDstLen, const char16_t* pSrc, int32_t nSrcLen);

  // Both give the empty text for malformed input.
  static std::string Utf8ToString(std::string_view data);
  static std::string GetString(const uint8_t* sp, int32_t sc);

  // The decoded units and a NUL; `oc` receives their number. Null for a negative `sc`.
  static NativePtr<char16_t[]> GetNativeChars(const uint8_t* sp, int32_t sc, int32_t& oc);

  // Without a byte-order mark. Throws FileError, and then leaves the old file as it was.
  static void SaveText(const std::string& uri, std::string_view text);
};

}  // namespace zambro
