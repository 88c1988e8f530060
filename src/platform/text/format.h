// The composite formatter: Format("{0,4:D2} of {1:N0}", a, b). Its output never depends on the locale.
//
// A placeholder is {index[,width][:pattern]}; a negative width pads on the right; {{ and }} are braces.
// Numbers take D, E, F, G, N, P, R and X with an optional precision, or a picture such as 00.0, #,### or 0%.
// Dates take a picture such as yyyy-MM-dd HH:mm:ss, and lengths of time one such as hh\:mm\:ss.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/base/enum_names.h"
#include "platform/text/date_time.h"

namespace zambro {

class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A type of one's own becomes formattable through a function `ToString(value)` beside it.
template <class T>
concept HasToString = requires(const T& value) { std::string(ToString(value)); };

// One value to format. It only views a text, so it must not outlive the call it is made for.
class FormatArg {
 public:
  struct Integer {
    uint64_t bits = 0;  // Sign-extended.
    bool isSigned = true;
    int bytes = 4;
  };
  using Value = std::variant<std::string_view, std::string, Integer, float, double, DateTime, TimeSpan>;

  // Null values are written as the empty text.
  FormatArg() = default;
  FormatArg(std::nullopt_t) {}
  FormatArg(const char* text) : mValue(std::string_view(text ? text : "")) {}
  FormatArg(std::string_view text) : mValue(text) {}
  FormatArg(const std::string& text) : mValue(std::string_view(text)) {}
  FormatArg(float value) : mValue(value) {}
  FormatArg(double value) : mValue(value) {}
  FormatArg(DateTime value) : mValue(value) {}
  FormatArg(TimeSpan value) : mValue(value) {}
  FormatArg(const std::exception& error);

  template <std::integral T>
  FormatArg(T value) {
    if constexpr (std::same_as<T, bool>) {
      mValue = std::string_view(value ? "True" : "False");
    } else if constexpr (std::same_as<T, char>) {
      mValue = std::string(1, value);
    } else {
      mValue = Integer{static_cast<uint64_t>(value), std::is_signed_v<T>, sizeof(T)};
    }
  }

  template <HasToString T>
  FormatArg(const T& value) : mValue(std::string(ToString(value))) {}

  // An enumeration is written as its member's name where it has one, else as its number.
  template <class T>
    requires(std::is_enum_v<T> && !HasToString<T>)
  FormatArg(T value) : FormatArg(static_cast<std::underlying_type_t<T>>(value)) {
    if constexpr (NamedEnum<T>) {
      if (const std::string_view name = EnumName(value); !name.empty()) mValue = name;
    }
  }

  template <class T>
  FormatArg(const std::optional<T>& value) : FormatArg(value ? FormatArg(*value) : FormatArg()) {}

  const Value& Get() const { return mValue; }

 private:
  Value mValue;
};

using FormatArgs = std::span<const FormatArg>;

template <class... Args>
std::array<FormatArg, sizeof...(Args)> MakeFormatArgs(const Args&... args) {
  return {FormatArg(args)...};
}

// All of these throw FormatError for a malformed placeholder or pattern, or an index beyond the arguments.

void AppendFormat(std::string& out, std::string_view format, FormatArgs args);
std::string FormatList(std::string_view format, FormatArgs args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  return FormatList(format, MakeFormatArgs(args...));
}

// One value: FormatValue(1234, "N0"). Without a pattern a float has up to 7 digits and a double up to 15.
std::string FormatValue(const FormatArg& value, std::string_view pattern = {});

}  // namespace zambro
