// The names under which the format's standard forms of enums, lists and maps are stored.
#pragma once

#include <string_view>

namespace zambro::nrbf::forms {

inline constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline constexpr std::string_view kInt32 = "System.Int32";
inline constexpr std::string_view kOptional = "System.Nullable`1";

inline constexpr std::string_view kEnumValue = "value__";

// The array may be longer than the list.
inline constexpr std::string_view kList = "System.Collections.Generic.List`1";
inline constexpr std::string_view kListItems = "_items";
inline constexpr std::string_view kListSize = "_size";

// A map that has never held anything has a hash size of 0, and no member for its pairs.
inline constexpr std::string_view kMap = "System.Collections.Generic.Dictionary`2";
inline constexpr std::string_view kMapHashSize = "HashSize";
inline constexpr std::string_view kMapPairs = "KeyValuePairs";
inline constexpr std::string_view kComparer = "System.Collections.Generic.GenericEqualityComparer`1";
inline constexpr std::string_view kPair = "System.Collections.Generic.KeyValuePair`2";
inline constexpr std::string_view kPairKey = "key";
inline constexpr std::string_view kPairValue = "value";

}  // namespace zambro::nrbf::forms
