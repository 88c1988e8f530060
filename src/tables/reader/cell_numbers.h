// How cells read as whole numbers: leading digits count, the rest is ignored, and overflow wraps around.
#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>

namespace zambro::cells {

// Separates the elements of an array cell.
inline constexpr char kArraySeparator = '#';

template <std::unsigned_integral T>
constexpr T LeadingDigits(std::string_view cell) {
  constexpr T kBase = 10;
  T value = 0;
  for (const char c : cell) {
    if (c < '0' || c > '9') break;
    value = value * kBase + static_cast<T>(c - '0');
  }
  return value;
}

constexpr int32_t SignedDigits(std::string_view cell) {
  const bool isNegative = cell.starts_with('-');
  if (isNegative || cell.starts_with('+')) cell.remove_prefix(1);
  const auto value = LeadingDigits<uint32_t>(cell);
  return static_cast<int32_t>(isNegative ? 0u - value : value);
}

}  // namespace zambro::cells
