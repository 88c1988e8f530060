/*
 * Checks both sources of a new row: templates written as text and random draws from weighted sets.
 * Describe runs a template through SplitRowTemplate and ParseRowTemplate and prints the tokens
 * compactly, so that one string comparison covers a whole row. The random test repeats DrawRow
 * with a fixed seed and checks properties of the rows instead of exact results.
 */
#include "puzzle/model/row_templates.h"

#include <gmock/gmock.h>

#include "platform/device/random.h"

namespace zambro::test {
namespace {

// A token prints as its length, the first letter of its type or '?' when it has none, and its
// colour id if it has one, followed by a space.
std::string Describe(std::string_view indexValues, TokenSuffix suffix = TokenSuffix::Kind) {
  const auto row = ParseRowTemplate(SplitRowTemplate(indexValues), suffix);
  if (!row) return "malformed";
  std::string text;
  for (const RowToken& token : *row) {
    text += std::to_string(token.length) + (token.type ? EnumName(*token.type)[0] : '?');
    text += (token.colorId ? std::to_string(*token.colorId) : "") + " ";
  }
  return text;
}

Brick MakeBrick(BrickTypeEnum type, int32_t length) {
  Brick brick;
  brick.BrickType = type;
  brick.BrickLength = length;
  return brick;
}

TEST(RowTemplates, ReadsOnlyTheLeftmostTokenOfABrick) {
  // A token takes up as many cells as its length, and whatever is written in the covered cells is
  // skipped. So x and the empty text after 3Blowing do no harm, and the lengths 3 + 1 + 1 + 2 + 1
  // fill 8 cells.
  EXPECT_EQ(Describe("3Blowing,x,,1,0,26,0,0"), "3B 1? 1E 2P 1E ");
  // A brick reaching past the eighth cell is cut: the 4 in the seventh cell becomes 2, and the
  // ninth value is ignored.
  EXPECT_EQ(Describe("4,0,0,0,2,0,4,0,1"), "4? 2? 2? ");
  EXPECT_EQ(Describe("2R,0,1,1G,4Blowing,0,0,0", TokenSuffix::Color), "2N1 1N 1N4 4N ");
  for (const char* bad : {"", "1,1,1,1,1,1,0", "5,0,0,0,0,0,0,0", "x,0,0,0,0,0,0,0", "1,,0,0,0,0,0,0",
                          "1blowing,0,0,0,0,0,0,0", "19,0,0,0,0,0,0,0", "0Normal,0,0,0,0,0,0,0"}) {
    EXPECT_EQ(Describe(bad), "malformed") << bad;
  }
}

TEST(RowTemplates, ARandomRowFillsTheWidthAndNeverDrawsTheLastEntries) {
  // The set has 90 + 9 + 1 = 100 entries, and the single Blowing one holds the place that is never
  // drawn. Colour 4, last in its list, is left out in the same way.
  std::vector<Brick> set(90, MakeBrick(BrickTypeEnum::Normal, 3));
  set.insert(set.end(), 9, MakeBrick(BrickTypeEnum::Empty, 4));
  set.push_back(MakeBrick(BrickTypeEnum::Blowing, 1));
  const std::vector<int32_t> colors{1, 2, 4};
  RandomGenerator random(1);

  for (int i = 0; i < 500; ++i) {
    const std::vector<Brick> row = DrawRow(set, colors, random);
    ASSERT_TRUE(HasGapAndBrick(row));
    int32_t cells = 0;
    for (const Brick& entry : row) {
      cells += entry.BrickLength;
      ASSERT_NE(entry.BrickType, BrickTypeEnum::Blowing);
      ASSERT_THAT(entry.ColorId, ::testing::AnyOf(1, 2));
    }
    // Lengths 3 and 4 reach 8 only as 4 + 4, which would be gaps alone, so DrawRow has to adjust
    // lengths to fill the row.
    ASSERT_EQ(cells, 8);
  }
  // A list with a single colour is the exception, as its last entry is also its first.
  EXPECT_EQ(DrawColorId(std::vector{3}, random), 3);
}

}  // namespace
}  // namespace zambro::test
