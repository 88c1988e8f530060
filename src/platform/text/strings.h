// Everyday operations on UTF-8 text: case, trimming, splitting, reading numbers, and maps keyed by text.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zambro {
namespace text {

constexpr char ToLowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char ToUpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

// Negative, zero or positive.
int CompareIgnoreCase(std::string_view a, std::string_view b);
inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return CompareIgnoreCase(a, b) == 0; }
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix);
size_t HashIgnoreCase(std::string_view text);

struct IgnoreCaseHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return HashIgnoreCase(text); }
};
struct IgnoreCaseEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return EqualsIgnoreCase(a, b); }
};
struct IgnoreCaseLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return CompareIgnoreCase(a, b) < 0; }
};
struct Hash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// Without the white space at both ends. The result views `text`.
std::string_view Trim(std::string_view text);

enum class EmptyParts { Keep, Drop };

// Cuts at each of the ASCII characters in `separators`. The parts view `text`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators,
                                    EmptyParts empty = EmptyParts::Keep);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// The whole text must be one decimal number that fits, with an optional sign and white space around it.
std::optional<int32_t> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace text

// Both can be searched with a string_view, which costs no allocation.
template <class Value>
using StringMap = std::unordered_map<std::string, Value, text::Hash, std::equal_to<>>;
template <class Value>
using IgnoreCaseMap = std::unordered_map<std::string, Value, text::IgnoreCaseHash, text::IgnoreCaseEqual>;

}  // namespace zambro
