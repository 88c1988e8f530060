// The game's formatter: composite formatting that logs a bad format where the platform's would throw.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text/format.h"

namespace zambro {

// A malformed format, a missing argument or a result of more than 8192 characters gives the format back as it
// is.
class FWStringBuilder {
 public:
  // For interface and game texts.
  template <class... Args>
  static std::string FormatString(std::string_view format, const Args&... args) {
    return FormatStringList(format, MakeFormatArgs(args...));
  }
  static std::string FormatStringList(std::string_view format, FormatArgs args);

  // For logging. It has a builder of its own, so other threads never hold up the interface.
  template <class... Args>
  static std::string FormatStringThread(std::string_view format, const Args&... args) {
    return FormatStringThreadList(format, MakeFormatArgs(args...));
  }
  static std::string FormatStringThreadList(std::string_view format, FormatArgs args);

  // "-", "+", or nothing for 0.
  static std::string_view GetSymbolString(int64_t value);
};

}  // namespace zambro
