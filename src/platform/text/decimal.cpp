/*
 * Does decimal arithmetic on digit strings, so rounding and layout involve no binary fractions.
 * Parse builds the normal form, and rounding restores it after cutting digits. AppendPicture
 * splits a picture into sections, scales and rounds the number by the chosen one, and only then
 * has AppendSection weave digits and literals together. That order matters, because Fraction
 * returns whatever digits are left without rounding them.
 */
#include "platform/text/decimal.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zambro::text {
namespace {

// Digits 00125 with point 5 become 125 with point 3, while trailing zeros go without moving the
// point. A number left without digits is reset whole, which also clears the sign of a negative
// zero.
void Normalise(Decimal& number) {
  const size_t leadingZeros = std::min(number.digits.find_first_not_of('0'), number.digits.size());
  number.digits.erase(0, leadingZeros);
  number.point -= static_cast<int>(leadingZeros);
  number.digits.erase(number.digits.find_last_not_of('0') + 1);
  if (number.IsZero()) number = {};
}

struct Symbol {
  char character;
  bool literal;
};

struct Section {
  std::vector<Symbol> symbols;
  int wholePlaces = 0;
  int minimumWhole = 0;
  int decimalPlaces = 0;
  int minimumDecimals = 0;
  int powerOfTen = 0;
  bool grouped = false;
};

// In #,##0,, the first comma has a digit place after it and turns grouping on; the last two stay
// counted and give a power of -6. Commas before the first place or after the point have no effect.
void Measure(Section& section) {
  bool afterPoint = false;
  int commas = 0;
  for (const auto [character, literal] : section.symbols) {
    if (literal) continue;
    if (character == '%') {
      section.powerOfTen += 2;
    } else if (character == '.') {
      afterPoint = true;
    } else if (character == ',') {
      if (!afterPoint && section.wholePlaces > 0) ++commas;
    } else if (afterPoint) {
      ++section.decimalPlaces;
      if (character == '0') section.minimumDecimals = section.decimalPlaces;
    } else {
      ++section.wholePlaces;
      // From the first 0 onwards a # counts too, so 0## demands three digits.
      if (character == '0' || section.minimumWhole > 0) ++section.minimumWhole;
      section.grouped |= commas > 0;
      commas = 0;
    }
  }
  section.powerOfTen -= 3 * commas;
}

std::vector<Section> ReadSections(std::string_view picture) {
  // Starting with one section lets AppendPicture fall back on the first even for an empty picture.
  std::vector<Section> sections(1);
  char quote = 0;
  for (size_t i = 0; i < picture.size(); ++i) {
    const char c = picture[i];
    if (quote ? c == quote : c == '\'' || c == '"') {
      quote = quote ? '\0' : c;
    } else if (!quote && c == ';') {
      sections.emplace_back();
    } else if (!quote && c == '\\') {
      if (++i < picture.size()) sections.back().symbols.push_back({picture[i], true});
    } else {
      sections.back().symbols.push_back(
          {c, quote || std::string_view("0#.,%").find(c) == std::string_view::npos});
    }
  }
  std::ranges::for_each(sections, Measure);
  return sections;
}

void AppendSection(std::string& out, const Decimal& number, const Section& section) {
  const std::string whole = number.Whole(section.minimumWhole);
  const std::string fraction = number.Fraction(section.minimumDecimals);
  int wholeLeft = static_cast<int>(whole.size());
  const auto appendWholeDownTo = [&](int digitsLeft) {
    while (wholeLeft > digitsLeft) {
      out += whole[whole.size() - wholeLeft--];
      if (section.grouped && EndsGroup(wholeLeft)) out += ',';
    }
  };

  int placesLeft = section.wholePlaces;
  size_t decimalsWritten = 0;
  bool afterPoint = false;
  for (const auto [character, literal] : section.symbols) {
    if (literal || character == '%') {
      out += character;
    } else if (character == '.') {
      // A picture such as .00 has no whole places, so the whole digits still waiting must go out
      // before the point.
      appendWholeDownTo(0);
      if (!afterPoint && !fraction.empty()) out += '.';
      afterPoint = true;
    } else if (character != ',' && !afterPoint) {
      // The first place also takes surplus digits: 1234 under #-## gives 12-34.
      appendWholeDownTo(--placesLeft);
    } else if (character != ',' && decimalsWritten < fraction.size()) {
      out += fraction[decimalsWritten++];
    }
  }
}

}  // namespace

Decimal Decimal::Parse(std::string_view number) {
  Decimal result{.negative = number.starts_with('-')};
  if (result.negative) number.remove_prefix(1);
  const size_t exponent = number.find('e');
  result.digits = number.substr(0, exponent);
  // For -1.25e+03 the point starts at 1 and the exponent moves it to 4, so 125 stands for 0.125
  // times 10000.
  result.point = static_cast<int>(std::min(result.digits.find('.'), result.digits.size()));
  std::erase(result.digits, '.');
  if (exponent != std::string_view::npos) result.point += std::stoi(std::string(number.substr(exponent + 1)));
  Normalise(result);
  return result;
}

// Rounding 9.96 to two digits drops the 6, turns 99 into 099 with the point one higher, cuts the
// nines and raises the 0 to 1, which is 10. Without a carry, Normalise removes the extra zero and
// moves the point back. A negative count leaves zero.
void Decimal::RoundToDigits(int count) {
  if (count >= std::ssize(digits)) return;
  const bool up = count >= 0 && digits[count] >= '5';
  digits.resize(std::max(count, 0));
  if (up) {
    // The leading zero takes the carry when every digit is a nine.
    digits.insert(0, 1, '0');
    ++point;
    digits.erase(digits.find_last_not_of('9') + 1);
    ++digits.back();
  }
  Normalise(*this);
}

std::string Decimal::Whole(int minimum) const {
  const int count = std::max(point, 0);
  std::string whole = digits;
  // Resizing cuts off the decimals or pads with zeros: 125 with point 4 gives 1250.
  whole.resize(count, '0');
  return whole.insert(0, std::max(minimum - count, 0), '0');
}

// The value 0.05 is the digit 5 with point -1, so one zero goes in front and the result is 05.
std::string Decimal::Fraction(int minimum) const {
  std::string fraction =
      point < 0 ? std::string(-point, '0') + digits : digits.substr(std::min<size_t>(point, digits.size()));
  if (std::ssize(fraction) < minimum) fraction.resize(minimum, '0');
  return fraction;
}

void AppendPicture(std::string& out, Decimal number, std::string_view picture) {
  const std::vector<Section> sections = ReadSections(picture);
  const auto sectionOrFirst = [&](size_t index) {
    return index < sections.size() && !sections[index].symbols.empty() ? &sections[index] : sections.data();
  };
  const Section* section = sectionOrFirst(number.negative ? 1 : 0);
  number.MultiplyByPowerOfTen(section->powerOfTen);
  number.RoundToDecimals(section->decimalPlaces);
  // Tested after rounding, so -0.4 under 0;(0);none picks the third section. Without a third it
  // uses the first, and no minus appears because zero has lost its sign.
  if (number.IsZero()) section = sectionOrFirst(2);
  if (number.negative && section == sections.data()) out += '-';
  AppendSection(out, number, *section);
}

}  // namespace zambro::text
