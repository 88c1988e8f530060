/*
 * Runs tables of pattern, value and expected text through FormatValue, and whole format strings
 * through Format. ExpectAll adds the pattern to a failure message, since the rows of a table share
 * one EXPECT_EQ. Format strings that cannot be carried out must throw a FormatError.
 */
#include "platform/text/format.h"

#include <cmath>

#include <gtest/gtest.h>

namespace zambro {
namespace {

enum class Fruit { Apple, Pear };
// Fruit{9} has no name here, so it is written as its number.
ZAMBRO_ENUM_NAMES(Fruit, Apple, Pear)

struct Case {
  const char* pattern;
  FormatArg value;
  const char* expected;
};

void ExpectAll(std::initializer_list<Case> cases) {
  for (const Case& c : cases) EXPECT_EQ(FormatValue(c.value, c.pattern), c.expected) << c.pattern;
}

TEST(Format, PlacesAlignsAndEscapes) {
  EXPECT_EQ(Format("{1}{0}{1} {{{0}}}", "a", 'b'), "bab {a}");
  // The pattern applies before the width: 7 becomes 07 and then fills four places. A negative
  // width pads on the right, é counts as one place, and a longer text is not cut.
  EXPECT_EQ(Format("[{0,4:D2}][{0,-3}][{1,3}][{2,1}]", 7, "é", "long"), "[  07][7  ][  é][long]");
  EXPECT_EQ(
      Format("{0} {1} {2} [{3}] {4}", true, Fruit::Pear, Fruit{9}, std::optional<int>(), std::optional(2)),
      "True Pear 9 [] 2");
}

TEST(Format, RefusesBadFormats) {
  for (const char* format :
       {"{", "}", "{0", "{a}", "{}", "{ 0}", "{1}", "{0,}", "{0,99999999999}", "{0:q}"}) {
    EXPECT_THROW(Format(format, 1), FormatError) << format;
  }
  EXPECT_THROW(Format("{0:D}", 1.5), FormatError);
}

TEST(Format, WritesStandardNumberPatterns) {
  // Halves are rounded on the decimal digits, away from zero: 2.675 gives 2.68 although the double
  // lies just below it. A result of zero loses its minus sign. Hexadecimal width follows the type,
  // so -1 as an int has eight digits and an int8_t two.
  ExpectAll({{"", INT64_MIN, "-9223372036854775808"},
             {"", UINT64_MAX, "18446744073709551615"},
             {"", 0.1f, "0.1"},
             {"", 1.0 / 3, "0.333333333333333"},
             {"", 100.0, "100"},
             {"", -0.0, "0"},
             {"", 1e7f, "1E+07"},
             {"", 0.0001, "0.0001"},
             {"", 0.000015, "1.5E-05"},
             {"F2", NAN, "NaN"},
             {"D3", -5, "-005"},
             {"D", 0, "0"},
             {"X4", 255, "00FF"},
             {"x", -1, "ffffffff"},
             {"X", int8_t{-2}, "FE"},
             {"N0", 1234567, "1,234,567"},
             {"N", -999.999, "-1,000.00"},
             {"F2", 2.675, "2.68"},
             {"F0", 2.5, "3"},
             {"F1", -0.04, "0.0"},
             {"F3", 0.0005, "0.001"},
             {"P1", 0.256, "25.6 %"},
             {"e2", 12345, "1.23e+004"},
             {"R", 0.1 + 0.2, "0.30000000000000004"}});
}

TEST(Format, WritesNumberPictures) {
  // A comma after the last digit place divides by 1,000, so 15500 is 15.5 and rounds to 16K.
  // Quoted or escaped signs are plain text, so \% does not multiply by 100. In the last row 0.2
  // rounds to 0 and takes the third section.
  ExpectAll({{"00", 5, "05"},
             {"00", 123, "123"},
             {"00.0", 3.14f, "03.1"},
             {"00.0", -9.96, "-10.0"},
             {"#,###", 1234567, "1,234,567"},
             {"#,###", 0, ""},
             {"#,####", 12345, "12,345"},
             {"#,##0", 0, "0"},
             {"0%", 0.456f, "46%"},
             {"0.##", 2.0, "2"},
             {"#.##", 0.5, ".5"},
             {".0", 12.34, "12.3"},
             {"0,K", 15500, "16K"},
             {"00-00", 1234, "12-34"},
             {"'#'0\\%", 7, "#7%"},
             {"X1y", 7, "X1y"},
             {"+0;(0);nil", 3, "+3"},
             {"+0;(0);nil", -3, "(3)"},
             {"+0;(0);nil", 0.2, "nil"}});
}

TEST(Format, WritesDatesAndLengthsOfTime) {
  const DateTime date = DateTime(2024, 2, 29, 0, 5, 9).AddSeconds(0.25);
  // 86,400 + 3,661.5 seconds: one day and 01:01:01.5. The pattern hh\:mm leaves the day out.
  const TimeSpan span = TimeSpan::FromSeconds(90061.5);
  ExpectAll({{"yyyy-MM-dd HH:mm:ss", date, "2024-02-29 00:05:09"},
             {"", date, "02/29/2024 00:05:09"},
             {"ddd d MMMM yy, h:mm tt 'ms' fff", date, "Thu 29 February 24, 12:05 AM ms 250"},
             {"", span, "1.01:01:01.5000000"},
             {"", TimeSpan::FromSeconds(-61), "-00:01:01"},
             {"hh\\:mm", span, "01:01"}});
}

}  // namespace
}  // namespace zambro
