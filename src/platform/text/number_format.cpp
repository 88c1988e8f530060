/*
 * Writes numbers by a standard pattern or, where the pattern is not of that form, by a picture.
 * Integers and reals are first turned into a Decimal, so both share the same rounding and layout
 * code. Hexadecimal is the exception and works on the raw bits. Reals are cut to the digits their
 * type can vouch for before a pattern rounds them.
 */
#include "platform/text/number_format.h"

#include <cmath>
#include <iterator>
#include <optional>

#include <fmt/format.h>

#include "platform/text/decimal.h"
#include "platform/text/strings.h"

namespace zambro::text {
namespace {

// The digits that a type is trusted with. Those beyond them are noise, and would decide how 2.675 rounds.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
// The largest unsigned 64-bit value has 20 digits, so a plain G does not round an integer.
constexpr int kIntegerDigits = 20;

constexpr int kDefaultDecimals = 2;
constexpr int kDefaultScientificDecimals = 6;
// AppendGeneral compares with <=, so -5 itself is already scientific: 0.0001 stays plain and
// 0.00001 becomes 1E-05.
constexpr int kSmallestPlainExponent = -5;

// A letter and up to two digits.
struct StandardPattern {
  char letter = 'G';  // In upper case.
  bool upperCase = true;
  std::optional<int> precision;
};

// Nothing means that the pattern is a picture. N12 is standard, but N123 is too long and 0.0 has
// no letter. An empty pattern counts as G without a precision.
std::optional<StandardPattern> ReadStandardPattern(std::string_view pattern) {
  if (pattern.empty()) return StandardPattern{};
  const char letter = ToUpperAscii(pattern[0]);
  if (letter < 'A' || letter > 'Z' || pattern.size() > 3) return std::nullopt;
  if (pattern.find_first_not_of("0123456789", 1) != std::string_view::npos) return std::nullopt;
  StandardPattern result{letter, letter == pattern[0]};
  if (pattern.size() > 1) result.precision = std::stoi(std::string(pattern.substr(1)));
  return result;
}

void AppendFixed(std::string& out, Decimal number, int decimals, bool grouped) {
  // Rounding comes before the sign, so -0.004 with two decimals is written as 0.00 without a
  // minus.
  number.RoundToDecimals(decimals);
  if (number.negative) out += '-';
  const std::string whole = number.Whole(1);
  int digitsAfter = static_cast<int>(whole.size());
  for (const char digit : whole) {
    out += digit;
    if (EndsGroup(--digitsAfter) && grouped) out += ',';
  }
  if (decimals > 0) out += '.' + number.Fraction(decimals);
}

void AppendScientific(std::string& out, Decimal number, int decimals, bool upperCase, int exponentDigits) {
  // Rounding first lets a carry reach the exponent: 9.996 with two decimals becomes 10 and is
  // written as 1.00E+001.
  number.RoundToDigits(decimals + 1);
  // A zero has point 0, which would otherwise give an exponent of -1.
  const int exponent = number.IsZero() ? 0 : number.point - 1;
  number.MultiplyByPowerOfTen(-exponent);
  AppendFixed(out, number, decimals, false);
  // The width is one more than the digits because the sign counts towards it.
  fmt::format_to(std::back_inserter(out), "{}{:+0{}}", upperCase ? 'E' : 'e', exponent, exponentDigits + 1);
}

// With precision 3, 12345 rounds to 123 with exponent 4 and gives 1.23E+04. The number 1200 has
// two digits and point 4, so its decimals would be -2 and are held at 0.
void AppendGeneral(std::string& out, Decimal number, int precision, bool upperCase) {
  number.RoundToDigits(precision);
  const int count = static_cast<int>(number.digits.size());
  const int exponent = number.point - 1;
  if (exponent >= precision || exponent <= kSmallestPlainExponent) {
    AppendScientific(out, number, count - 1, upperCase, 2);
  } else {
    AppendFixed(out, number, std::max(count - number.point, 0), false);
  }
}

void AppendStandard(std::string& out, Decimal number, StandardPattern pattern, int typeDigits) {
  const int decimals = pattern.precision.value_or(kDefaultDecimals);
  switch (pattern.letter) {
    case 'F': return AppendFixed(out, number, decimals, false);
    case 'N': return AppendFixed(out, number, decimals, true);
    case 'P':
      number.MultiplyByPowerOfTen(2);
      AppendFixed(out, number, decimals, true);
      out += " %";
      return;
    case 'E':
      return AppendScientific(out, number, pattern.precision.value_or(kDefaultScientificDecimals),
                              pattern.upperCase, 3);
    case 'G':
      // A precision of 0 means the same as none.
      return AppendGeneral(out, number, pattern.precision > 0 ? *pattern.precision : typeDigits,
                           pattern.upperCase);
    // D and X arrive here for reals, and R for integers.
    default: throw FormatError(fmt::format("the pattern {} does not suit this number", pattern.letter));
  }
}

void AppendHex(std::string& out, FormatArg::Integer value, StandardPattern pattern) {
  // Drops the sign extension beyond the type's own size: a 4-byte -1 gives FFFFFFFF, not sixteen
  // F's. The shift needs a size from 1 to 8 bytes.
  const uint64_t bits = value.bits & (UINT64_MAX >> (64 - 8 * value.bytes));
  const std::string digits = fmt::format("{:0{}x}", bits, std::max(pattern.precision.value_or(1), 1));
  for (const char digit : digits) out += pattern.upperCase ? ToUpperAscii(digit) : digit;
}

template <class Real>
void AppendReal(std::string& out, Real value, std::string_view pattern, int typeDigits) {
  if (!std::isfinite(value)) {
    out += std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
    return;
  }
  // One digit stands before the point, hence count - 1. At 15 digits the double 2.675 reads
  // 2.67500000000000, so F2 gives 2.68 although the stored value lies slightly below.
  const auto withDigits = [value](int count) {
    return Decimal::Parse(fmt::format("{:.{}e}", value, count - 1));
  };
  const std::optional<StandardPattern> standard = ReadStandardPattern(pattern);
  if (!standard) return AppendPicture(out, withDigits(typeDigits), pattern);
  if (standard->letter == 'R') {
    const Decimal shortest = Decimal::Parse(fmt::format("{}", value));
    // The shortest text that reads back as the same value may have more digits than the type's
    // usual count, so the precision is raised to keep them.
    return AppendGeneral(out, shortest, std::max<int>(typeDigits, std::ssize(shortest.digits)), true);
  }
  const bool countsDigits = standard->letter == 'G' || standard->letter == 'E';
  // G17 asks for 17 digits and E16 does too, counting the one before the point. Other letters
  // count decimals and get zeros beyond the type's digits.
  const int asked = countsDigits ? standard->precision.value_or(0) + (standard->letter == 'E') : 0;
  AppendStandard(out, withDigits(std::max(typeDigits, asked)), *standard, typeDigits);
}

}  // namespace

void AppendNumber(std::string& out, FormatArg::Integer value, std::string_view pattern) {
  const std::string plain =
      value.isSigned ? std::to_string(static_cast<int64_t>(value.bits)) : std::to_string(value.bits);
  if (pattern.empty()) {
    out += plain;
    return;
  }
  const Decimal number = Decimal::Parse(plain);
  const std::optional<StandardPattern> standard = ReadStandardPattern(pattern);
  if (!standard) return AppendPicture(out, number, pattern);
  if (standard->letter == 'X') return AppendHex(out, value, *standard);
  if (standard->letter != 'D') return AppendStandard(out, number, *standard, kIntegerDigits);
  // The sign stands outside the padding, so -5 with D3 gives -005.
  if (number.negative) out += '-';
  out += number.Whole(std::max(standard->precision.value_or(1), 1));
}

void AppendNumber(std::string& out, float value, std::string_view pattern) {
  AppendReal(out, value, pattern, kFloatDigits);
}

void AppendNumber(std::string& out, double value, std::string_view pattern) {
  AppendReal(out, value, pattern, kDoubleDigits);
}

}  // namespace zambro::text
