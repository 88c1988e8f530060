/*
 * Parses small XML documents into levels and checks the fields read, the ways parsing can fail,
 * and the clean-up that follows it. Fragments made by Bricks and Colors go through ParseLevel,
 * which wraps them in a one-level document. The level then goes to DropUnusableData, which changes
 * it in place and returns one message for each fault. A level therefore has to be parsed first and
 * cleaned second, and the tests look at both the messages and what is left in the level.
 */
#include "puzzle/levels/level_file.h"

#include <gmock/gmock.h>

#include "platform/serial/fields.h"
#include "platform/text/format.h"
#include "puzzle/levels/level_tables.h"

namespace zambro::test {
namespace {

// The level is returned by value, so it outlives the parsed document. Fragments use single quotes
// for attributes, which keeps them free of escapes. Because of TutorialLevel='1', the result
// counts as a tutorial, which the row limit tested below relies on.
LevelItem ParseLevel(const std::string& inside) {
  return ParseLevels("<Levels><LevelListItem TutorialLevel='1'>" + inside + "</LevelListItem></Levels>")
      ->LevelListItem.at(0);
}

// The first two numbers are weights, not counts of entries, and length applies to the Normal entry
// alone. The placeholders stand out of order: {2} is the length and {1} the second weight.
std::string Bricks(int gaps, int bricks, int length) {
  return Format(
      "<BrickList><Brick BrickType='Empty' BrickLength='1' Probability='{0}'/>"
      "<Brick BrickType='Normal' BrickLength='{2}' Probability='{1}'/></BrickList>",
      gaps, bricks, length);
}

std::string Colors(int id, int weight) {
  return Format("<ColorList><ColorItem ColorId='{0}' Probability='{1}'/></ColorList>", id, weight);
}

TEST(LevelFile, ReadsAttributesAndElementsInAnyOrder) {
  const LevelItem level = ParseLevels(R"(<Levels>
    <LevelListItem LevelNo="3" TargetMoveCount="7" TargetLevelUpScore="900">
      <BrickSetup><BrickLine IndexValues="1,0" NextRows="4" MoveTime="0.25" UpTime="1.5"/></BrickSetup>
      <TargetList><TargetItem ColorId="2" TargetScore="8"><CurrentScore>5</CurrentScore></TargetItem></TargetList>
      <BrickList><Brick Probability="2" BrickType="Blowing" BrickLength="3"><ColorId>4</ColorId></Brick></BrickList>
    </LevelListItem></Levels>)")
                              ->LevelListItem.at(0);

  EXPECT_EQ(level.LevelNo, 3);
  EXPECT_FALSE(level.IsTutorial());
  EXPECT_EQ(level.TargetLevelUpScore, 900);
  EXPECT_THAT(level.BrickSetup, ::testing::ElementsAre(::testing::FieldsAre("1,0", 4, 0.25f, 1.5f)));
  EXPECT_THAT(level.TargetList, ::testing::ElementsAre(::testing::FieldsAre(5, 2, 8)));
  // FieldsAre follows the order of the struct's fields, not that of the XML: 2 is the Probability,
  // 3 the BrickLength and 4 the ColorId read from a child element. The empty string and the 0
  // belong to fields the XML leaves out.
  EXPECT_THAT(level.BrickList,
              ::testing::ElementsAre(::testing::FieldsAre(2, "", 0, BrickTypeEnum::Blowing, 3, 4)));
  EXPECT_TRUE(level.ColorList.empty());
}

TEST(LevelFile, RefusesWhatItCannotRead) {
  // A well-formed document with another root gives an empty result, while broken XML, a number
  // that is not one and an unknown brick type throw.
  EXPECT_FALSE(ParseLevels("<Recording/>"));
  EXPECT_TRUE(ParseRecording("<Recording/>"));
  EXPECT_THROW(ParseLevels("<Levels>"), DataError);
  EXPECT_THROW(ParseLevels("<Levels><LevelListItem LevelNo='one'/></Levels>"), DataError);
  EXPECT_THROW(ParseLevel("<BrickList><Brick BrickType='Wooden'/></BrickList>"), DataError);
}

TEST(LevelFile, WhatCannotBePlayedCountsAsNoEntries) {
  // This level sits on the limits: 98 + 1 is the lowest total allowed, 99, and 4 is both the
  // longest brick and the highest colour id.
  LevelItem sound = ParseLevel(Bricks(98, 1, 4) + Colors(4, 1));
  EXPECT_TRUE(DropUnusableData(sound).empty());

  const std::string bricks =
      "its bricks need weights of 99 or more in all, a gap, a brick, and lengths of 1 to 4";
  const std::string colours = "its colours need a weight above 0, and ids of 0 to 4";
  // Each case crosses one limit. 50 + 48 stops at 98, one short. 99 gaps and 1 brick do add up to
  // 100, but the brick holds the last place, which DrawRow never draws from a set of 100. Two
  // weights of 2'147'483'647 would wrap round to -2 in a 32-bit sum, so the total has to be taken
  // in a wider type to be refused as too large.
  const std::vector<std::pair<std::string, std::string>> cases{
      {Bricks(50, 48, 1), bricks},
      {Bricks(0, 100, 1), bricks},
      {Bricks(-5, 100, 1), bricks},
      {Bricks(99, 1, 1), bricks},
      {Bricks(50, 50, 0), bricks},
      {Bricks(50, 50, 5), bricks},
      {Bricks(1, 2'000'000'000, 1), "its bricks' weights add up to more than 100000"},
      {Bricks(2'147'483'647, 2'147'483'647, 1), "its bricks' weights add up to more than 100000"},
      {Colors(1, 0), colours},
      {Colors(5, 1), colours},
      {Colors(-1, 1), colours},
      {Colors(1, 2'147'483'647), "its colours' weights add up to more than 100000"},
  };
  for (const auto& [bad, fault] : cases) {
    LevelItem level = ParseLevel(bad);
    // ElementsAre with one element also shows that the list missing from the fragment is not
    // reported as a second fault.
    EXPECT_THAT(DropUnusableData(level), ::testing::ElementsAre(fault)) << bad;
    EXPECT_TRUE(level.BrickList.empty() && level.ColorList.empty()) << bad;
  }
}

TEST(LevelFile, ATutorialKeepsItsLowestTenRows) {
  LevelItem level = ParseLevel("");
  level.BrickSetup.resize(12, BrickLine{"1,0,0,0,0,0,0,0"});
  // The malformed line goes last to show which end is cut: of 12 lines the first two go, and the
  // last stays even though it is unreadable.
  level.BrickSetup.back().IndexValues = "short";

  EXPECT_EQ(DropUnusableData(level).size(), 2U);
  ASSERT_EQ(level.BrickSetup.size(), 10U);
  EXPECT_EQ(level.BrickSetup.back().IndexValues, "short");
}

}  // namespace
}  // namespace zambro::test
