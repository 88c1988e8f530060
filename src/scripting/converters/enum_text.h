// The text form in which an enum's values cross to and from scripts.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/enum_names.h"

namespace zambro {

// Specialise it for an enum whose members are bits.
template <class E>
inline constexpr bool kIsFlagsEnum = false;

namespace detail {
std::string EnumText(std::span<const EnumMember> members, int64_t value, bool isFlags);
std::optional<int64_t> ParseEnumText(std::span<const EnumMember> members, std::string_view names);
}  // namespace detail

// The member's name, the names of its flags joined by ", ", or failing both its number.
template <NamedEnum E>
std::string EnumText(E value) {
  return detail::EnumText(EnumMembers(value), static_cast<int64_t>(value), kIsFlagsEnum<E>);
}

// A number, or names in their exact case joined by commas.
template <NamedEnum E>
std::optional<E> ParseEnumText(std::string_view text) {
  const std::optional<int64_t> value = detail::ParseEnumText(EnumMembers(E{}), text);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace zambro
