// Reads an enumeration's member from the text of a data file.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/base/enum_names.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"

namespace zambro {

class EnumHelper {
 public:
  // A member's exact name, or any number that the enumeration can hold. Throws FormatError for other texts.
  template <NamedEnum T>
  static T FromString(std::string_view name) {
    if (const std::optional<T> member = ParseEnum<T>(text::Trim(name))) return *member;
    const std::optional<int64_t> number = text::ParseInt64(name);
    if (number && std::in_range<std::underlying_type_t<T>>(*number)) return static_cast<T>(*number);
    throw FormatError(Format("\"{0}\" names no member of the enumeration", name));
  }
};

}  // namespace zambro
