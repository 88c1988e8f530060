/*
 * Converts between UTF-8 and UTF-16. Decode and Convert work on the caller's buffers, return how
 * many units they wrote and add no terminator. GetNativeChars allocates a buffer for Decode and
 * terminates it, and GetString uses that only for text that is not well formed.
 */
#include "core/files/utf8.h"

#include <array>
#include <optional>

#include "platform/base/math.h"
#include "platform/device/files.h"
#include "platform/text/unicode.h"

namespace zambro {
namespace {

constexpr uint8_t kFirstNonAscii = 0x80;
constexpr int kBitsPerTrailing = 6;
constexpr uint8_t kTrailingMask = 0x3F;
constexpr int kMostTrailing = 3;

constexpr char32_t kFirstThreeByte = 0x800;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
// How many low surrogates pair with each high one.
constexpr char32_t kSurrogatesEach = 0x400;

// A value beyond the last code point ends the text, and what came before counts only if it is longer than
// this.
constexpr int32_t kUnitsNotWorthKeeping = 32;

// How many continuation bytes follow each lead byte from 0x80 on.
constexpr std::array<uint8_t, 128> s_Trailing_Table_Data = [] {
  std::array<uint8_t, 128> table{};
  // Bytes 0x80 to 0xBF, 0xFE and 0xFF keep a zero, which ReadSequence takes as no lead at all.
  // Leads from 0xF8 on get 4 or 5 and are refused there too.
  for (int lead = 0xC0; lead <= 0xFD; ++lead) {
    table[lead - kFirstNonAscii] = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : lead < 0xF8 ? 3 : lead < 0xFC ? 4 : 5;
  }
  return table;
}();

// These leads have second bytes that would give an overlong form, a surrogate or too large a value. Overlong
// two-byte forms are let through.
bool SuitsLead(uint8_t lead, uint8_t second) {
  switch (lead) {
    case 0xE0: return second >= 0xA0;
    case 0xED: return second <= 0x9F;
    case 0xF0: return second >= 0x90;
    // 0xF4 0x90 would already begin at 0x110000.
    case 0xF4: return second <= 0x8F;
    default: return true;
  }
}

std::optional<char32_t> ReadSequence(const uint8_t* bytes, int trailing) {
  // The caller makes sure that all trailing bytes are there. The zero test has to come first, as a
  // stray byte at the end has no second byte to read.
  if (trailing == 0 || trailing > kMostTrailing || !SuitsLead(bytes[0], bytes[1])) return std::nullopt;
  // The longer the sequence, the fewer bits the lead carries: 5, 4 or 3. For E2 82 AC the value
  // grows from 0x2 to 0x82 to 0x20AC.
  char32_t value = bytes[0] & (kTrailingMask >> trailing);
  for (int i = 1; i <= trailing; ++i) {
    if ((bytes[i] & ~kTrailingMask) != kFirstNonAscii) return std::nullopt;
    value = value << kBitsPerTrailing | (bytes[i] & kTrailingMask);
  }
  return value;
}

int TrailingCountFor(char32_t value) {
  if (value < kFirstNonAscii) return 0;
  if (value < kFirstThreeByte) return 1;
  return value < kFirstSupplementary ? 2 : 3;
}

void WriteSequence(uint8_t* bytes, char32_t value, int trailing) {
  constexpr std::array<uint8_t, 4> kLeadMarks{0x00, 0xC0, 0xE0, 0xF0};
  // Fills from the last byte back, six bits at a time, until what is left fits the lead. 0x20AC
  // gives AC, then 82, then E2.
  for (int i = trailing; i > 0; --i) {
    bytes[i] = kFirstNonAscii | (value & kTrailingMask);
    value >>= kBitsPerTrailing;
  }
  bytes[0] = static_cast<uint8_t>(kLeadMarks[trailing] | value);
}

}  // namespace

int32_t UTF8::Decode(char16_t* pDest, int32_t nDstLen, const uint8_t* pSrc, int32_t nSrcLen) {
  int32_t written = 0;
  for (int32_t read = 0; read < nSrcLen && written < nDstLen;) {
    if (pSrc[read] < kFirstNonAscii) {
      pDest[written++] = pSrc[read++];
      continue;
    }
    const int trailing = s_Trailing_Table_Data[pSrc[read] - kFirstNonAscii];
    // A sequence cut off by the end of the input ends the text, and what was decoded so far is
    // kept.
    if (trailing >= nSrcLen - read) break;
    const std::optional<char32_t> value = ReadSequence(pSrc + read, trailing);
    // Unlike a cut-off sequence, a malformed one discards the whole result.
    if (!value) return 0;
    // Reached by leads 0xF5 to 0xF7. With 32 units or fewer written the result is 0, with 33 it is
    // 33.
    if (*value > kLastCodePoint) return written > kUnitsNotWorthKeeping ? written : 0;
    if (*value < kFirstSupplementary) {
      pDest[written++] = static_cast<char16_t>(*value);
    } else {
      // A surrogate pair is written whole or not at all.
      if (nDstLen - written < 2) break;
      // 0x1F600 gives 0xD800 + 0x3D and 0xDC00 + 0x200. The low half needs no subtraction, since
      // 0x10000 is a multiple of 0x400.
      pDest[written++] =
          static_cast<char16_t>(kHighSurrogates + (*value - kFirstSupplementary) / kSurrogatesEach);
      pDest[written++] = static_cast<char16_t>(kLowSurrogates + *value % kSurrogatesEach);
    }
    read += trailing + 1;
  }
  return written;
}

int32_t UTF8::Convert(uint8_t* pDest, int32_t nDstLen, const char16_t* pSrc, int32_t nSrcLen) {
  int32_t written = 0;
  for (int32_t read = 0; read < nSrcLen;) {
    char32_t value = pSrc[read++];
    if (value >= kHighSurrogates && value < kLowSurrogates) {
      // A high surrogate as the last unit has no partner and is left out.
      if (read == nSrcLen) break;
      // Undoes the split in Decode: D83D DE00 gives 0x3D * 0x400 + 0x10000 + 0x200 = 0x1F600.
      value =
          (value - kHighSurrogates) * kSurrogatesEach + kFirstSupplementary + pSrc[read++] - kLowSurrogates;
      if (value > kLastCodePoint) value = ' ';
    }
    const int trailing = TrailingCountFor(value);
    // Stops before a character that does not fit whole, so the output never ends in the middle of
    // one.
    if (trailing >= nDstLen - written) break;
    WriteSequence(pDest + written, value, trailing);
    written += trailing + 1;
  }
  return written;
}

std::string UTF8::Utf8ToString(std::string_view data) {
  return GetString(reinterpret_cast<const uint8_t*>(data.data()), ToInt(static_cast<double>(data.size())));
}

std::string UTF8::GetString(const uint8_t* sp, int32_t sc) {
  if (sc <= 0) return {};
  // Well-formed text would come out of the round trip through UTF-16 as it went in.
  const std::string_view bytes(reinterpret_cast<const char*>(sp), sc);
  if (text::IsValidUtf8(bytes)) return std::string(bytes);
  int32_t count = 0;
  const NativePtr<char16_t[]> units = GetNativeChars(sp, sc, count);
  return text::ToUtf8(std::u16string_view(units.get(), count));
}

NativePtr<char16_t[]> UTF8::GetNativeChars(const uint8_t* sp, int32_t sc, int32_t& oc) {
  oc = 0;
  if (sc < 0) return nullptr;
  // One unit for each byte is enough, since no sequence gives more units than it has bytes; the
  // extra one is for the NUL. The sum is done in 64 bits because the largest count would overflow
  // 32.
  const int64_t bytes = (int64_t{sc} + 1) * int64_t{sizeof(char16_t)};
  NativePtr<char16_t[]> units(static_cast<char16_t*>(NativeMemory::Alloc(bytes, NativeMemoryType::None)));
  // Zero bytes still give a buffer, holding just the NUL; only a negative count gives null.
  oc = Decode(units.get(), sc, sp, sc);
  units[oc] = u'\0';
  return units;
}

void UTF8::SaveText(const std::string& uri, std::string_view text) {
  files::WriteSafely(uri, text::DecodeUtf8(text));
}

}  // namespace zambro
