// The names of an enum's members, for data files, scripts and logs.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace zambro {

struct EnumMember {
  std::string_view name;
  int64_t value = 0;
};

template <class E>
concept NamedEnum = requires(E value) { EnumMembers(value); };

// Empty for a value that no member has.
template <NamedEnum E>
std::string_view EnumName(E value) {
  for (const EnumMember& member : EnumMembers(value)) {
    if (member.value == static_cast<int64_t>(value)) return member.name;
  }
  return {};
}

// Letter case matters.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  for (const EnumMember& member : EnumMembers(E{})) {
    if (member.name == name) return static_cast<E>(member.value);
  }
  return std::nullopt;
}

namespace detail {

template <class E>
std::vector<EnumMember> PairEnumNames(std::string_view names, std::initializer_list<E> values) {
  std::vector<EnumMember> members;
  for (const E value : values) {
    names.remove_prefix(names.find_first_not_of(", "));
    members.push_back({names.substr(0, names.find(',')), static_cast<int64_t>(value)});
    names.remove_prefix(members.back().name.size());
  }
  return members;
}

}  // namespace detail
}  // namespace zambro

// Stands after the enum, or after the class that holds it, in the same namespace.
#define ZAMBRO_ENUM_NAMES(Enum, ...)                                                                 \
  inline std::span<const ::zambro::EnumMember> EnumMembers(Enum) {                                   \
    using enum Enum;                                                                                 \
    static const auto kMembers = ::zambro::detail::PairEnumNames<Enum>(#__VA_ARGS__, {__VA_ARGS__}); \
    return kMembers;                                                                                 \
  }
