/*
 * Handles UTF-8 text by code point where case or white space matters, and by byte elsewhere.
 * Comparing and hashing without case both fold through TakeFolded; they must keep doing so, or
 * equal keys would land in different buckets of a map.
 */
#include "platform/text/strings.h"

#include <algorithm>
#include <charconv>

#include "platform/text/unicode.h"

namespace zambro::text {
namespace {

constexpr uint64_t kHashBasis = 0xCBF29CE484222325;
constexpr uint64_t kHashPrime = 0x100000001B3;

// Names are nearly always ASCII, and are compared on every look-up.
char32_t TakeFolded(std::string_view& text) {
  const char first = text[0];
  // The cast matters where char is signed, as such bytes would be negative there. The text must
  // not be empty.
  if (static_cast<unsigned char>(first) >= 0x80) return ToUpper(TakeCodePoint(text));
  text.remove_prefix(1);
  return ToUpperAscii(first);
}

std::string MapCodePoints(std::string_view text, char32_t (*map)(char32_t)) {
  std::string mapped;
  mapped.reserve(text.size());
  while (!text.empty()) AppendCodePoint(mapped, map(TakeCodePoint(text)));
  return mapped;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trim(text);
  // from_chars accepts no plus sign, so one is removed. In +-5 it stays, which makes the read fail
  // instead of giving -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // Refuses trailing characters, as in 12x, as well as empty text and values out of range.
  if (error != std::errc{} || stop != end) return std::nullopt;
  return number;
}

}  // namespace

// The parameter type of MapCodePoints selects the overload for single code points.
std::string ToLower(std::string_view text) { return MapCodePoints(text, ToLower); }
std::string ToUpper(std::string_view text) { return MapCodePoints(text, ToUpper); }

// Order follows upper-case code points, so an underscore sorts after letters of either case in
// ASCII. When one text runs out first, it is the smaller: ab comes before ABC.
int CompareIgnoreCase(std::string_view a, std::string_view b) {
  while (!a.empty() && !b.empty()) {
    const char32_t left = TakeFolded(a);
    const char32_t right = TakeFolded(b);
    if (left != right) return left < right ? -1 : 1;
  }
  return static_cast<int>(!a.empty()) - static_cast<int>(!b.empty());
}

// The two cases of a letter take the same number of bytes, so the texts can be cut by size.
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
  return EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix) {
  // The size test must come first, because the unsigned subtraction would wrap for a short text.
  return text.size() >= suffix.size() && EqualsIgnoreCase(text.substr(text.size() - suffix.size()), suffix);
}

size_t HashIgnoreCase(std::string_view text) {
  uint64_t hash = kHashBasis;
  while (!text.empty()) hash = (hash ^ TakeFolded(text)) * kHashPrime;
  return hash;
}

std::string_view Trim(std::string_view text) {
  // Text of nothing but white space leaves both marks at the end, which gives an empty view.
  size_t first = text.size();
  size_t end = text.size();
  for (std::string_view rest = text; !rest.empty();) {
    const size_t position = text.size() - rest.size();
    if (IsWhiteSpace(TakeCodePoint(rest))) continue;
    first = std::min(first, position);
    // Moves past each character that is not white space, so the last one sets the end and inner
    // blanks are kept.
    end = text.size() - rest.size();
  }
  return text.substr(first, end - first);
}

// Splitting a,,b at commas gives three parts, or two with Drop. Empty text gives one empty part
// with Keep and none with Drop.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators, EmptyParts empty) {
  std::vector<std::string_view> parts;
  while (true) {
    const size_t cut = text.find_first_of(separators);
    const std::string_view part = text.substr(0, cut);
    if (!part.empty() || empty == EmptyParts::Keep) parts.push_back(part);
    if (cut == std::string_view::npos) return parts;
    text.remove_prefix(cut + 1);
  }
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at the start for ever, so the text is then returned unchanged.
  while (!from.empty()) {
    const size_t found = text.find(from);
    if (found == std::string_view::npos) break;
    result.append(text.substr(0, found)).append(to);
    // The search goes on behind the match, so inserted text is not searched again: replacing aa by
    // b in aaa gives ba.
    text.remove_prefix(found + from.size());
  }
  return result.append(text);
}

std::optional<int32_t> ParseInt(std::string_view text) { return Parse<int32_t>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return Parse<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

}  // namespace zambro::text
