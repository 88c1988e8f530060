/*
 * Converts text between encodings one code point at a time and answers questions about single code
 * points. TakeCodePoint and AppendCodePoint do the decoding and encoding for most conversions, and
 * both put in the replacement character where they meet something invalid. ToUtf16 uses a library
 * call that trusts its input, so it passes the text through DecodeUtf8 first. The case mappings
 * share one table, read forwards by ToLower and backwards by ToUpper.
 */
#include "platform/text/unicode.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <cwctype>
#include <iterator>

#include <utf8.h>

namespace zambro::text {
namespace {

constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr int kSurrogateBits = 10;
constexpr size_t kLongestSequence = 4;

bool IsHighSurrogate(char32_t unit) { return unit >= kFirstHighSurrogate && unit < kFirstLowSurrogate; }
bool IsLowSurrogate(char32_t unit) { return unit >= kFirstLowSurrogate && unit <= kLastSurrogate; }

// Every `stride`-th code point from `first` to `last` is a capital whose small letter is `toLower` away.
struct Capitals {
  int first, last, stride, toLower;

  bool Holds(int codePoint) const {
    // With a stride of 2, capitals and small letters alternate: the row from 0x139 holds 0x13B but
    // not 0x13A, which is a small letter.
    return codePoint >= first && codePoint <= last && (codePoint - first) % stride == 0;
  }
};

// Rows must stay sorted by `first`, because ToLower stops at the first row that begins beyond its
// code point.
constexpr auto kCapitals = std::to_array<Capitals>({
    {'A', 'Z', 1, 32},       {0xC0, 0xD6, 1, 32},   {0xD8, 0xDE, 1, 32},    {0x100, 0x12E, 2, 1},
    {0x132, 0x136, 2, 1},    {0x139, 0x147, 2, 1},  {0x14A, 0x176, 2, 1},   {0x178, 0x178, 1, -121},
    {0x179, 0x17D, 2, 1},    {0x1A0, 0x1A4, 2, 1},  {0x1AF, 0x1AF, 1, 1},   {0x218, 0x21A, 2, 1},
    {0x386, 0x386, 1, 38},   {0x388, 0x38A, 1, 37}, {0x38C, 0x38C, 1, 64},  {0x38E, 0x38F, 1, 63},
    {0x391, 0x3A1, 1, 32},   {0x3A3, 0x3AB, 1, 32}, {0x400, 0x40F, 1, 80},  {0x410, 0x42F, 1, 32},
    {0x460, 0x480, 2, 1},    {0x48A, 0x4BE, 2, 1},  {0x1E00, 0x1E94, 2, 1}, {0x1EA0, 0x1EFE, 2, 1},
    {0xFF21, 0xFF3A, 1, 32},
});

}  // namespace

char32_t TakeCodePoint(std::string_view& utf8) {
  const std::string_view head = utf8.substr(0, kLongestSequence);
  const char* position = head.data();
  char32_t codePoint = kReplacementCharacter;
  // Only an error at the very start matters here. A later character that the four-byte window cuts
  // short is reported further on, and does no harm.
  if (utf8::find_invalid(position, position + head.size()) != position) {
    codePoint = utf8::unchecked::next(position);
  } else {
    // Skipping a single byte keeps callers' loops moving and finds the next good character: E2 82
    // 41 gives two replacements, then 'A'.
    ++position;
  }
  utf8.remove_prefix(position - head.data());
  return codePoint;
}

void AppendCodePoint(std::string& utf8, char32_t codePoint) {
  // The unchecked append would encode anything, so lone surrogates and values past the last code
  // point are caught here.
  const bool valid = codePoint <= kLastCodePoint && !IsHighSurrogate(codePoint) && !IsLowSurrogate(codePoint);
  utf8::unchecked::append(valid ? codePoint : kReplacementCharacter, std::back_inserter(utf8));
}

std::u16string ToUtf16(std::string_view utf8) {
  // The unchecked conversion could read past the end of a truncated sequence, hence the repaired
  // copy.
  const std::string valid = DecodeUtf8(utf8);
  std::u16string utf16;
  utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(utf16));
  return utf16;
}

std::u32string ToUtf32(std::string_view utf8) {
  std::u32string utf32;
  while (!utf8.empty()) utf32 += TakeCodePoint(utf8);
  return utf32;
}

std::string ToUtf8(std::u16string_view utf16) {
  std::string utf8;
  for (size_t i = 0; i < utf16.size(); ++i) {
    char32_t codePoint = utf16[i];
    if (IsHighSurrogate(codePoint) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1])) {
      // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The increment consumes the low
      // half; an unpaired half skips this branch and is replaced on appending.
      codePoint = kFirstSupplementary + ((codePoint - kFirstHighSurrogate) << kSurrogateBits) +
                  (utf16[++i] - kFirstLowSurrogate);
    }
    AppendCodePoint(utf8, codePoint);
  }
  return utf8;
}

std::string ToUtf8(std::u32string_view utf32) {
  std::string utf8;
  for (const char32_t codePoint : utf32) AppendCodePoint(utf8, codePoint);
  return utf8;
}

// Most text is ASCII, which is valid as it stands and much quicker to tell.
bool IsValidUtf8(std::string_view bytes) {
  constexpr auto kFirstNonAscii = static_cast<unsigned char>(0x80);
  const bool isAscii =
      std::ranges::all_of(bytes, [](char c) { return static_cast<unsigned char>(c) < kFirstNonAscii; });
  return isAscii || utf8::is_valid(bytes.begin(), bytes.end());
}

std::string DecodeUtf8(std::string_view bytes) {
  return IsValidUtf8(bytes) ? std::string(bytes) : ToUtf8(ToUtf32(bytes));
}

std::string_view WithoutByteOrderMark(std::string_view utf8) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  return utf8.starts_with(kMark) ? utf8.substr(kMark.size()) : utf8;
}

size_t Utf16Length(std::string_view utf8) {
  // Agrees with the size of ToUtf16's result, as each broken byte counts as one U+FFFD, a single
  // unit.
  size_t length = 0;
  while (!utf8.empty()) length += TakeCodePoint(utf8) >= kFirstSupplementary ? 2 : 1;
  return length;
}

std::string Utf16Substring(std::string_view utf8, size_t start, size_t count) {
  const std::u16string utf16 = ToUtf16(utf8);
  // substr throws when the start lies past the end, so only the start needs clamping. A cut
  // through a surrogate pair leaves a half that comes out as U+FFFD.
  return ToUtf8(std::u16string_view(utf16).substr(std::min(start, utf16.size()), count));
}

char32_t ToLower(char32_t codePoint) {
  const int code = static_cast<int>(codePoint);
  for (const Capitals& capitals : kCapitals) {
    if (code < capitals.first) break;
    if (capitals.Holds(code)) return code + capitals.toLower;
  }
  return codePoint;
}

char32_t ToUpper(char32_t codePoint) {
  // Keeps the conversion to int and the subtraction below within range.
  if (codePoint > kLastCodePoint) return codePoint;
  for (const Capitals& capitals : kCapitals) {
    // Undoes the row's offset and asks whether that lands on a capital: 0xFF + 121 = 0x178. There
    // is no early exit, since the small letters are not in the order of the rows.
    const int capital = static_cast<int>(codePoint) - capitals.toLower;
    if (capitals.Holds(capital)) return capital;
  }
  return codePoint;
}

bool IsWhiteSpace(char32_t codePoint) {
  // The characters that stand alone; the two runs are tested as ranges below.
  constexpr std::u32string_view kSingles = U" \x85\xA0\x1680\x2028\x2029\x202F\x205F\x3000";
  return (codePoint >= '\t' && codePoint <= '\r') || (codePoint >= 0x2000 && codePoint <= 0x200A) ||
         kSingles.find(codePoint) != std::u32string_view::npos;
}

bool IsLetter(char32_t codePoint) {
  // The program's own locale may know ASCII only.
  static const locale_t kUnicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  // If that locale cannot be made, the answer depends on the program's current one. The locale
  // object is made once and kept.
  return kUnicode != nullptr ? iswalpha_l(codePoint, kUnicode) != 0 : std::iswalpha(codePoint) != 0;
}

}  // namespace zambro::text
