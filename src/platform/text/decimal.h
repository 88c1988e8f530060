// A number as decimal digits, which the number patterns round and lay out.
#pragma once

#include <string>
#include <string_view>

namespace zambro::text {

// The value is 0.digits times ten to the power `point`. Zero has no digits and no sign.
struct Decimal {
  std::string digits;
  int point = 0;
  bool negative = false;

  // Reads a plain whole number or the form "-1.25e+03".
  static Decimal Parse(std::string_view number);

  bool IsZero() const { return digits.empty(); }
  void MultiplyByPowerOfTen(int power) { point += IsZero() ? 0 : power; }
  void RoundToDigits(int count);
  void RoundToDecimals(int count) { RoundToDigits(point + count); }

  // Both are padded with zeros to at least `minimum` digits.
  std::string Whole(int minimum) const;
  std::string Fraction(int minimum) const;
};

// True when a group separator follows the digit that has `digitsAfter` whole digits behind it.
constexpr bool EndsGroup(int digitsAfter) { return digitsAfter > 0 && digitsAfter % 3 == 0; }

// Lays a number out by a picture: 0 and # for digits, the point, commas to group or (last) to divide by 1000,
// %, quoted or escaped text, and up to three sections "positive;negative;zero".
void AppendPicture(std::string& out, Decimal number, std::string_view picture);

}  // namespace zambro::text
