/*
 * Checks the text conversion between UTF-8 and UTF-16 and the RawData buffer holder, mostly with
 * damaged, cut off or empty input. Decode and Convert below wrap the raw calls, give them a
 * limited room and return just the part that was written.
 */
#include <gtest/gtest.h>

#include "core/files/raw_data.h"
#include "core/files/utf8.h"
#include "platform/device/files.h"
#include "support/temp_dir.h"

namespace zambro {
namespace {

std::u16string Decode(std::string_view bytes, int32_t room = 64) {
  const std::vector<uint8_t> source(bytes.begin(), bytes.end());
  std::vector<char16_t> units(room);
  return {units.data(), units.data() + UTF8::Decode(units.data(), room, source.data(), std::ssize(source))};
}

std::string Convert(std::u16string_view units, int32_t room = 64) {
  std::vector<uint8_t> bytes(room);
  return {bytes.data(), bytes.data() + UTF8::Convert(bytes.data(), room, units.data(), std::ssize(units))};
}

TEST(Utf8, DecodesUpToTheEndOfTheSourceOrOfTheRoom) {
  EXPECT_EQ(Decode("Aé€😀"), u"Aé€😀");
  // The unfinished last sequence is dropped and the text before it stays.
  EXPECT_EQ(Decode("A\xE2\x82"), u"A");
  // The emoji needs two units and only one is left, so not even half of it is written.
  EXPECT_EQ(Decode("A😀", 2), u"A");
  EXPECT_EQ(Decode("A", 0), u"");
  // This two-byte form of zero is accepted and gives one NUL unit.
  EXPECT_EQ(Decode("\xC0\x80"), std::u16string(1, 0));
}

TEST(Utf8, MalformedInputCountsForNothing) {
  for (const std::string bad : {"\x80", "\xFF", "\xC3(", "\xE0\x9F\x80", "\xED\xA0\x80", "\xF0\x8F\x80\x80",
                                "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80"}) {
    // The 40 valid letters in front are lost too, as one malformed sequence voids the whole
    // result.
    EXPECT_EQ(UTF8::Utf8ToString(std::string(40, 'a') + bad), "") << testing::PrintToString(bad);
  }
  const std::string tooLarge = "\xF5\x80\x80\x80z";
  // The same bad tail voids the text after 32 letters but merely ends it after 33, so the result
  // depends on where the bad bytes stand.
  EXPECT_EQ(Decode(std::string(32, 'a') + tooLarge).size(), 0u);
  EXPECT_EQ(Decode(std::string(33, 'a') + tooLarge).size(), 33u);
}

TEST(Utf8, ConvertsSurrogatesWhateverFollowsThem) {
  EXPECT_EQ(Convert(u"Aé€😀"), "Aé€😀");
  // A high surrogate at the end is dropped, while a lone low one is written as three bytes.
  EXPECT_EQ(Convert(u"A\xD83D"), "A");
  EXPECT_EQ(Convert(u"\xDC00"), "\xED\xB0\x80");
  // The next unit is taken for a low surrogate unchecked: 0x10000 + (0x41 - 0xDC00) = 0x2441.
  EXPECT_EQ(Convert(u"\xD800"
                    u"A"),
            "\u2441");
  // The same sum gives 0x110000 here, one past the last code point.
  EXPECT_EQ(Convert(u"\xDBFF\xE000"), " ");
  // After the A two bytes are left, and the euro sign needs three.
  EXPECT_EQ(Convert(u"A€", 3), "A");
}

TEST(Utf8, NativeCharsEndInANul) {
  const auto* bytes = reinterpret_cast<const uint8_t*>("é!");
  int32_t count = -1;
  // The string is built from the pointer alone, so it depends on the NUL at the end.
  EXPECT_EQ(std::u16string(UTF8::GetNativeChars(bytes, 3, count).get()), u"é!");
  EXPECT_EQ(count, 2);
  // A negative length gives no buffer, and the count is still set, to 0.
  EXPECT_EQ(UTF8::GetNativeChars(bytes, -1, count), nullptr);
  EXPECT_EQ(count, 0);
}

TEST(Utf8, SaveTextReplacesTheWholeFile) {
  const test::TempDir dir;
  // The new text is shorter than the old one, whose rest must not remain.
  UTF8::SaveText(dir.Write("text", "a much longer text"), "é😀");
  EXPECT_EQ(files::Read(dir / "text"), "é😀");
  EXPECT_THROW(UTF8::SaveText(dir / "no/folder", "x"), FileError);
}

TEST(RawData, TellsAMissingFileFromAnEmptyOne) {
  EXPECT_FALSE(RawData().valid());
  EXPECT_EQ(RawData().bytes(), nullptr);
  // A null buffer of length 0 stands for an empty file, which is valid, unlike a default RawData.
  const RawData empty(nullptr, 0, nullptr);
  EXPECT_TRUE(empty.valid());
  EXPECT_EQ(empty.bytes(), &RawData::BytesEmpty);
  EXPECT_EQ(RawData("").bytep(), nullptr);
  EXPECT_EQ(RawData("own").View(), "own");
}

TEST(RawData, ReleasesItsBufferOnceAndKeepsTheCopy) {
  static int released;
  // Set here as well, since a static keeps its value when the test is repeated in one process.
  released = 0;
  std::array<uint8_t, 2> buffer{'h', 'i'};
  {
    RawData read(buffer.data(), 2, [](uint8_t*) { ++released; });
    RawData data = std::move(read);
    EXPECT_EQ(data.bytep(), buffer.data());
    // Asking for the bytes makes a copy, which outlives the release of the buffer.
    const std::string* copy = data.bytes();
    data.Dispose();
    data.Dispose();
    EXPECT_EQ(*copy, "hi");
    EXPECT_NE(data.bytep(), buffer.data());
  }
  // One release, despite a move, two Dispose calls and two destructors.
  EXPECT_EQ(released, 1);
}

}  // namespace
}  // namespace zambro
