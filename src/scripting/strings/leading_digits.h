// Counts and indices inside formats and templates.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

namespace zambro {

inline bool StartsWithDigit(std::string_view text) {
  return !text.empty() && text[0] >= '0' && text[0] <= '9';
}

// Removes the digits at the start of `text` and returns their number, which saturates. 0 without any.
inline int32_t TakeLeadingDigits(std::string_view& text) {
  int64_t number = 0;
  for (; StartsWithDigit(text); text.remove_prefix(1)) {
    number = std::min<int64_t>(number * 10 + (text[0] - '0'), std::numeric_limits<int32_t>::max());
  }
  return static_cast<int32_t>(number);
}

}  // namespace zambro
