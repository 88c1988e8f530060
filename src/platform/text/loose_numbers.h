// Number reading that never fails, shared by data tables and scripts.
#pragma once

#include <cstdint>
#include <string_view>

namespace zambro::text {

// Skips blanks wherever they stand, stops at the first other byte that is no digit, and wraps on overflow.
constexpr uint64_t ParseULong(std::string_view bytes) {
  uint64_t value = 0;
  for (const char c : bytes) {
    if (c == ' ') continue;
    if (c < '0' || c > '9') break;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  return value;
}

}  // namespace zambro::text
