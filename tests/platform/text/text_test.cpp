/*
 * Checks date arithmetic, UTF-16 counting and cutting, case folding, splitting, number parsing and
 * Base64 against fixed results, with many rows just past a limit or with broken input.
 */
#include <gmock/gmock.h>

#include "platform/text/date_time.h"
#include "platform/text/encoding.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"

namespace zambro {
namespace {

using testing::ElementsAre;

TEST(DateTime, CountsTicksFromTheYearOne) {
  EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(DateTime(DateTime::kMaxTicks).Date(), DateTime(9999, 12, 31));
  EXPECT_EQ(DateTime::FromUnixSeconds(1'000'000'000), DateTime(2001, 9, 9, 1, 46, 40));
  EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
  // The top two bits hold the kind and the rest the ticks: a leading 4 is UTC, and a leading 8 is
  // local time.
  EXPECT_EQ(DateTime::UnixEpoch().ToBits(), 0x489F7FF5F7B58000u);
  EXPECT_EQ(DateTime::FromBits(0x889F7FF5F7B58000u).Kind(), DateKind::Local);
}

TEST(DateTime, RefusesWhatIsOutOfRange) {
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime().AddSeconds(-1), std::out_of_range);
  // Too large for a 64-bit count of ticks, so the range has to be checked before the conversion.
  EXPECT_THROW(DateTime().AddSeconds(1e300), std::out_of_range);
  EXPECT_THROW(DateTime::FromBits(UINT64_MAX), std::out_of_range);
  EXPECT_THROW(DateTime::FromUnixSeconds(INT64_MIN), std::out_of_range);
}

TEST(Unicode, CountsAndCutsInUtf16Units) {
  // One unit each for a, é and €, and two for the emoji, which is why cutting after its first unit
  // leaves U+FFFD.
  EXPECT_EQ(text::Utf16Length("aé€😀"), 5u);
  EXPECT_EQ(text::ToUtf16("aé€😀"), u"aé€😀");
  EXPECT_EQ(text::Utf16Substring("aé€😀", 2, 99), "€😀");
  EXPECT_EQ(text::Utf16Substring("😀", 0, 1), "\uFFFD");
  // The literal is split because b would otherwise be read as another hex digit of \xFF.
  EXPECT_EQ(text::DecodeUtf8("a\xFF"
                             "b\xC3"),
            "a\uFFFDb\uFFFD");
}

TEST(Strings, IgnoresCaseBeyondAscii) {
  EXPECT_EQ(text::ToUpper("éÿжωš1"), "ÉŸЖΩŠ1");
  EXPECT_EQ(text::ToLower("ÉŸЖΩŠ×"), "éÿжωš×");
  EXPECT_LT(text::CompareIgnoreCase("ab", "ABC"), 0);
  EXPECT_GT(text::CompareIgnoreCase("b", "AZ"), 0);
  EXPECT_TRUE(text::EndsWithIgnoreCase("a.PNG", ".png"));
  EXPECT_FALSE(text::StartsWithIgnoreCase("a", "ab"));
  const IgnoreCaseMap<int> map{{"Été/Icon", 1}};
  EXPECT_TRUE(map.contains(std::string_view("éTÉ/ICON")));
}

TEST(Strings, TrimsSplitsAndReplaces) {
  EXPECT_EQ(text::Trim("\u3000 a b\r\n"), "a b");
  EXPECT_EQ(text::Trim("  "), "");
  EXPECT_THAT(text::Split("a,,b;", ",;"), ElementsAre("a", "", "b", ""));
  EXPECT_THAT(text::Split("a,,b;", ",;", text::EmptyParts::Drop), ElementsAre("a", "b"));
  // The search goes on behind the inserted text: the first two letters become one, the last stays,
  // and the result is not searched again.
  EXPECT_EQ(text::ReplaceAll("aaa", "aa", "a"), "aa");
}

TEST(Strings, ReadsOnlyWholeNumbersThatFit) {
  EXPECT_EQ(text::ParseInt(" +12 "), 12);
  EXPECT_EQ(text::ParseFloat("-1.5e2"), -150.f);
  for (const char* bad : {"", "+", "+-1", "1x", "1.0", "2147483648"})
    EXPECT_FALSE(text::ParseInt(bad)) << bad;
}

TEST(Encoding, Base64GoesBothWays) {
  for (const auto& [bytes, base64] :
       {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo\xFF", "Zm9v/w=="}}) {
    EXPECT_EQ(text::ToBase64(bytes), base64);
    EXPECT_EQ(text::FromBase64(base64), bytes);
  }
  EXPECT_EQ(text::FromBase64("Zm\r\n9v "), "foo");
  // Padding must complete a group of four: Zg= is one short, and Z=g= has padding in the middle.
  for (const char* bad : {"Zg=", "Z===", "====", "Z=g=", "Zm9*"}) EXPECT_FALSE(text::FromBase64(bad)) << bad;
}

}  // namespace
}  // namespace zambro
