/*
 * Converts between enum values and text. Writing prefers a member with exactly that value, then a
 * list of flags if the enum has them, then the number. Reading accepts a number or a
 * comma-separated list of names, whose bits it merges.
 */
#include "scripting/converters/enum_text.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "platform/text/strings.h"

namespace zambro::detail {
namespace {

// The larger members take their bits first. None when bits are left over.
std::optional<std::string> FlagsText(std::span<const EnumMember> members, int64_t value) {
  std::vector<EnumMember> descending(members.begin(), members.end());
  std::ranges::sort(descending, std::greater(), &EnumMember::value);
  std::vector<std::string_view> names;
  for (const EnumMember& member : descending) {
    if (member.value == 0 || (value & member.value) != member.value) continue;
    // Taken bits are cleared, so smaller members within a larger one are not listed as well. With
    // A = 1, B = 2, AB = 3 and C = 4, the value 7 takes C, then AB, and the text is "AB, C".
    value &= ~member.value;
    names.insert(names.begin(), member.name);
  }
  if (value != 0 || names.empty()) return std::nullopt;
  return fmt::format("{}", fmt::join(names, ", "));
}

}  // namespace

std::string EnumText(std::span<const EnumMember> members, int64_t value, bool isFlags) {
  const auto member = std::ranges::find(members, value, &EnumMember::value);
  if (member != members.end()) return std::string(member->name);
  return (isFlags ? FlagsText(members, value) : std::nullopt).value_or(std::to_string(value));
}

std::optional<int64_t> ParseEnumText(std::span<const EnumMember> members, std::string_view names) {
  // A number is taken as it is, even when no member has that value.
  if (const std::optional<int32_t> number = text::ParseInt(names)) return *number;
  int64_t value = 0;
  for (const std::string_view name : text::Split(names, ",")) {
    const auto member = std::ranges::find(members, text::Trim(name), &EnumMember::name);
    if (member == members.end()) return std::nullopt;
    value |= member->value;
  }
  return value;
}

}  // namespace zambro::detail
