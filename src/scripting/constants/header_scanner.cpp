/*
 * Turns header text into a flat list of tokens for a parser to read. Scan tries the possible
 * beginnings in a fixed order, and the helpers cut what they read off the front of the same view,
 * so every round of the loop shortens the text. Spaces, line ends and unknown characters leave no
 * token. A directive other than #define, or a comment that is not closed, ends the scan through
 * Fail.
 */
#include "scripting/constants/header_scanner.h"

#include <algorithm>
#include <stdexcept>

#include "core/logging/log.h"
#include "platform/text/strings.h"

namespace zambro::constant_header {
namespace {

using namespace std::string_view_literals;
using enum TokenType;

constexpr size_t kUsualTokenCount = 4000;
constexpr std::string_view kDigits = "0123456789abcdef";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool StartsName(char c) { return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool Take(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// The number wraps around in 32 bits.
TokenData TakeNumber(std::string_view& text, uint32_t base) {
  uint32_t number = 0;
  // A digit's position in kDigits is its value, and a character not found gives npos, which is
  // above the base and so ends the number. "0x1F" gives 1 * 16 + 15 = 31, and "0xFFFFFFFF" comes
  // out as -1.
  for (size_t digit = 0; !text.empty() && (digit = kDigits.find(text::ToLowerAscii(text[0]))) < base;) {
    number = number * base + static_cast<uint32_t>(digit);
    text.remove_prefix(1);
  }
  return {Digit, static_cast<double>(static_cast<int32_t>(number))};
}

TokenData TakeName(std::string_view& text) {
  const auto end = std::ranges::find_if(text, [](char c) { return !StartsName(c) && !IsDigit(c); });
  const std::string_view name(text.begin(), end);
  text.remove_prefix(name.size());
  // The whole name is taken before the test, so "enumValue" stays a name.
  return name == "enum" ? TokenData{Enum} : TokenData{Name, 0, name};
}

void SkipBlockComment(std::string_view& text) {
  const size_t end = text.find("*/");
  if (end == std::string_view::npos || text.substr(0, end).find('\0') != std::string_view::npos) {
    Fail("unknown comment format.");
  }
  text.remove_prefix(end + 2);
}

TokenType TypeOfSign(char sign) {
  switch (sign) {
    case '=': return Eq;
    case '+': return Add;
    case '-': return Sub;
    case '*': return Mul;
    case '/': return Div;
    case ';': return Semi;
    case ',': return Comma;
    case '{': return LCurly;
    case '}': return RCurly;
    default: return None;
  }
}

}  // namespace

std::vector<TokenData> Scan(std::string_view text) {
  std::vector<TokenData> tokens;
  tokens.reserve(kUsualTokenCount);
  while (!text.empty()) {
    if (Take(text, "#")) {
      if (!Take(text, "define")) Fail("bad format.");
      tokens.push_back({Define});
    } else if (Take(text, "/*")) {
      SkipBlockComment(text);
    } else if (Take(text, "//")) {
      text.remove_prefix(std::min(text.find_first_of("\r\n\0"sv), text.size()));
    } else if (Take(text, "0x")) {
      // Tested before plain digits, which would read "0x10" as 0 and the name "x10".
      tokens.push_back(TakeNumber(text, 16));
    } else if (IsDigit(text[0])) {
      tokens.push_back(TakeNumber(text, 10));
      // At the end of the text substr gives an empty view, where text[0] would be out of range.
      if (text.substr(0, 1).find_first_of("LUf") == 0) text.remove_prefix(1);
    } else if (StartsName(text[0])) {
      tokens.push_back(TakeName(text));
    } else {
      // None marks the end of the list, so an unknown character is dropped and not stored as None.
      if (const TokenType type = TypeOfSign(text[0]); type != None) tokens.push_back({type});
      text.remove_prefix(1);
    }
  }
  tokens.push_back({None});
  return tokens;
}

void Fail(const char* reason) {
  FWDebugUtil::LogError(reason);
  throw std::runtime_error(reason);
}

}  // namespace zambro::constant_header
