// Conversions between UTF-8, UTF-16 and code points. Broken input becomes U+FFFD; nothing here throws.
#pragma once

#include <string>
#include <string_view>

namespace zambro::text {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Removes the first code point from `utf8`, which must not be empty.
char32_t TakeCodePoint(std::string_view& utf8);
void AppendCodePoint(std::string& utf8, char32_t codePoint);

std::u16string ToUtf16(std::string_view utf8);
std::u32string ToUtf32(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);
std::string ToUtf8(std::u32string_view utf32);

bool IsValidUtf8(std::string_view bytes);
// Bytes from outside as well-formed text.
std::string DecodeUtf8(std::string_view bytes);
std::string_view WithoutByteOrderMark(std::string_view utf8);

size_t Utf16Length(std::string_view utf8);
// `start` and `count` are UTF-16 units, and are cut down to what the text has.
std::string Utf16Substring(std::string_view utf8, size_t start, size_t count = std::string_view::npos);

// One-to-one case mapping of the Latin, Greek and Cyrillic alphabets, the same in every locale.
char32_t ToLower(char32_t codePoint);
char32_t ToUpper(char32_t codePoint);
bool IsWhiteSpace(char32_t codePoint);
// Of any script.
bool IsLetter(char32_t codePoint);

}  // namespace zambro::text
