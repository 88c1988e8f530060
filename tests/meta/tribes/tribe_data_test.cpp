// The player's progress as the scripts write it, and the highest levels as the table lists them.
#include "meta/tribes/tribe_data.h"

#include <stdexcept>

#include <gmock/gmock.h>

#include "support/table_rows.h"

namespace zambro::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

// A value packs two numbers: the last three digits are the level and the thousands are the waiting
// gem, so 1003 reads as level 3 with gem 1. A key that is no number, such as "x", is accepted.
TEST(TribeProgress, AValueHoldsTheLevelAndTheWaitingGem) {
  const TribeProgress progress =
      TribeProgress::Parse(R"({"110100": 1003, "110200": 3, "110300": 0, "x": 7})");
  EXPECT_EQ(progress.Level(110100), 3);
  EXPECT_EQ(progress.Bonus(110100), 1);
  EXPECT_EQ(progress.Level(110200), 3);
  EXPECT_EQ(progress.Bonus(110200), 0);
  EXPECT_EQ(progress.Value(110300), 0);
  // A building missing from the text reads 0 just like one stored as 0.
  EXPECT_EQ(progress.Value(110400), 0);
  EXPECT_EQ(TribeProgress::Parse(" ").Value(110100), 0) << "an empty text is the empty object";
}

// 3000000000 is refused because it exceeds 2147483647, the largest signed 32-bit integer, and the
// last text because its brace never closes.
TEST(TribeProgress, AnythingButAnObjectOfIntegersIsRefused) {
  for (const std::string_view text : {"[1]", "3", "\"{}\"", "{\"110100\": 1.5}", "{\"110100\": \"3\"}",
                                      "{\"110100\": 3000000000}", "{\"110100\": null}", "{\"110100\": 3"}) {
    EXPECT_THROW(TribeProgress::Parse(text), std::invalid_argument) << text;
  }
}

TEST(BuildMaxLevels, OnlyEntriesOfTwoIntegersCountAndTheFirstOfABuildingWins) {
  // Spaces around the numbers are allowed. Entries with three numbers, one number or a word are
  // dropped, and the later 110100-9 loses to 110100-3.
  LoadTable("tribe_list",
            "id\tTitle\tIconAddr\tBuildArgs\tSoundID\tStatus\n"
            "110\t\t\t110100-3# 110200 - 2 #110300-3-1#110400#x-2#110100-9#110500-y#110600-1\t0\t1\n");
  EXPECT_THAT(BuildMaxLevels::OfTribe(110).Entries(),
              ElementsAre(Pair(110100, 3), Pair(110200, 2), Pair(110600, 1)));
  EXPECT_EQ(BuildMaxLevels::OfTribe(110).Of(110400), 0);
  EXPECT_THAT(BuildMaxLevels::OfTribe(120).Entries(), IsEmpty());
}

}  // namespace
}  // namespace zambro::test
