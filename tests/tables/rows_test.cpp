/*
 * Tests the typed rows built from table text. ForEachRow runs one load with a table and view of
 * its own, so that a test can call the getters of MBContext on each row. The tests of registered
 * tables go through LoadTable and then read rows by id or position. Those tables are shared, so
 * each test first loads the rows it reads.
 */
#include "tables/rows/rows.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "core/app/game_define.h"
#include "platform/animation/curve.h"
#include "support/engine_log_capture.h"
#include "support/log_capture.h"
#include "support/table_rows.h"
#include "tables/rows/row_builder.h"

namespace zambro {
namespace {

using test::LoadTable;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;
using testing::StartsWith;

// Builds a table whose positions read `columns`, and shows each row to `read`.
void ForEachRow(std::string_view text, std::vector<std::string_view> columns,
                const std::function<void(const MBContext&)>& read) {
  MBViewInt<MBLine> view;
  // The factory hands back an empty row only so that the view's count can be compared with the
  // table's.
  const MBInfo info{&view, std::move(columns), [&read](const MBContext& context) {
                      read(context);
                      return std::make_unique<MBLine>();
                    }};
  RawTable table;
  test::ReadTitledTable(table, text);
  MBContext::LoadEnter();
  MBContext().Load(info, table);
  MBContext::LoadLeave();
  EXPECT_EQ(view.Count(), table.Count());
}

TEST(CellsTest, IntegersStopAtTheFirstOtherCharacterOrAreCodes) {
  // Four characters that start no number can make a code of one byte each: abcd is 0x61626364, and
  // é gives E9. A leading digit or sign wins, so 12ab is 12. § makes no code. Large numbers wrap:
  // 4294967297 - 2^32 = 1.
  const std::vector<std::pair<std::string, int32_t>> cases = {{"", 0},
                                                              {"-7", -7},
                                                              {"+7", 7},
                                                              {"12ab", 12},
                                                              {" 5", 0},
                                                              {"-123", -123},
                                                              {"abcd", 0x61626364},
                                                              {"abcde", 0},
                                                              {"éABC", 0xE9414243},
                                                              {"§ABC", 0},
                                                              {"4294967297", 1},
                                                              {"-2147483648", INT32_MIN}};
  for (const auto& [cell, value] : cases) EXPECT_EQ(MBContext::ParseInt(cell), value) << cell;
}

TEST(CellsTest, GettersReadColumnsGroupsAndWhatIsMissing) {
  test::LogCapture log;
  // These index the column list passed below, not the file's columns. kAbsent names a column that
  // the file lacks, and kBeyond is past the end of the list.
  enum : size_t { kBig, kFloat, kList, kGroup, kText, kAbsent, kBeyond };
  ForEachRow("big\tf\tlist\tg\ttext\tg\tg\n4294967298\t-1.5e1\t1#2.5#\t4\ta\\nb\t5#6",
             {"big", "f", "list", "g", "text", "absent"}, [](const MBContext& row) {
               EXPECT_EQ(row.GetUlong(kBig), 4294967298u);
               // Only the low 32 bits remain: 4294967298 - 2^32 = 2.
               EXPECT_EQ(row.GetUInt32(kBig), 2u);
               EXPECT_EQ(row.GetUInt32(kFloat), 0u);
               EXPECT_EQ(row.GetSingle(kFloat), -15.f);
               EXPECT_EQ(row.GetSingle(kText), 0.f);
               // Here the '#' at the end does add an element, unlike in the column store.
               EXPECT_THAT(row.GetArrayInt32(kList), ElementsAre(1, 2, 0));
               EXPECT_THAT(row.GetArraySingle(kList), ElementsAre(1.f, 2.5f, 0.f));
               EXPECT_THAT(row.GetArrayString(kText), ElementsAre("a\\nb"));
               EXPECT_EQ(row.GetString(kText), "a\nb");

               // The file has three columns g, so there is no single value. The array getters give
               // one element for each, even the third, which this row does not fill.
               EXPECT_EQ(row.GetInt32(kGroup), 0);
               EXPECT_THAT(row.GetArrayString(kGroup), ElementsAre("4", "5#6", ""));
               EXPECT_THAT(row.GetMultiArrayInt32(kGroup),
                           Optional(ElementsAre(ElementsAre(4), ElementsAre(5, 6), IsEmpty())));
               // One column is no group, so this gives nothing and logs the error checked at the
               // end.
               EXPECT_FALSE(row.GetMultiArraySingle(kList));
               for (const size_t missing : {kAbsent, kBeyond}) {
                 EXPECT_EQ(row.GetString(missing), "");
                 EXPECT_THAT(row.GetArrayInt32(missing), IsEmpty());
                 EXPECT_THAT(row.GetMultiArrayString(missing), Optional(IsEmpty()));
               }
             });
  EXPECT_THAT(log.TakeErrors(), ElementsAre("bad field config of multi array"));
}

TEST(CellsTest, AnOutgrownCacheIsReportedOnce) {
  test::EngineLogCapture log;
  std::string text = "name\tlist\n";
  // One more than each cache holds: 15001 different names and, as i % 201 runs from 0 to 200, 201
  // different arrays.
  for (int i = 0; i <= 15000; ++i) text += Format("{0}\t{1}\n", i, i % 201);
  ForEachRow(text, {"name", "list"}, [](const MBContext& row) {
    row.GetString(0);
    row.GetArraySingle(1);
  });
  EXPECT_THAT(log.TakeProblems(), ElementsAre("MB数组缓存不够用了，修改：Single, 201 > 200",
                                              "MB的string缓存不够用了，修改：String, 15001 > 15000"));
}

TEST(RowsTest, AreFoundByIdAndByPosition) {
  // Columns are matched by title, not by order, and the title that the row class does not know is
  // ignored.
  LoadTable("rank_list", "BonusGem\tid\tunknown\tEXP\n1\t3\tx\t30\n2\t7\tx\t70\n3\t9");
  ASSERT_EQ(MBDataRankList::Count(), 3);
  EXPECT_EQ(MBDataRankList::Find(7)->EXP, 70);
  EXPECT_EQ(MBDataRankList::Find(3)->BonusGem, 1);
  EXPECT_EQ(MBDataRankList::Find(9), MBDataRankList::Get(2));
  for (const auto* none : {MBDataRankList::Find(8), MBDataRankList::Get(3), MBDataRankList::Get(-1)}) {
    EXPECT_EQ(none, nullptr);
  }

  // A held row must outlive the reload: the table no longer finds it, but its fields stay
  // readable.
  const MBDataRankList* held = MBDataRankList::Find(7);
  LoadTable("rank_list");
  EXPECT_EQ(MBDataRankList::Find(7), nullptr);
  EXPECT_EQ(held->EXP, 70);
}

TEST(RowsTest, ShareShortTextsAndArrays) {
  // The Chinese title has 9 characters in 27 bytes and is shared, the English text has 17
  // characters and is not. So the limit counts characters, not bytes.
  const std::string cells = "\t十六个字以内的标题\tseventeen letters\t1-3#2-3\n";
  LoadTable("tribe_list", "id\tTitle\tIconAddr\tBuildArgs\n1" + cells + "2" + cells);
  const MBDataTribeList& a = *MBDataTribeList::Get(0);
  const MBDataTribeList& b = *MBDataTribeList::Get(1);
  EXPECT_THAT(b.BuildArgs, ElementsAre("1-3", "2-3"));
  // Equal begin pointers show that both rows use one array, not two equal ones.
  EXPECT_EQ(a.BuildArgs.begin(), b.BuildArgs.begin());
  EXPECT_EQ(&a.Title.Get(), &b.Title.Get());
  EXPECT_NE(&a.IconAddr.Get(), &b.IconAddr.Get());
  EXPECT_TRUE(a.IconAddr == b.IconAddr);
}

TEST(RowsTest, AViewRefusesRowsOfAnotherClass) {
  test::LogCapture log;
  MBViewInt<MBDataDefine> view;
  view.Add(std::make_unique<MBDataRankList>());
  EXPECT_EQ(view.Count(), 0);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("表格[")));
}

TEST(RowsTest, CurvesNeedFourNumbersAKey) {
  // A key's first two numbers are time and value: halfway from (0, 1) to (1, 2) the curve gives
  // 1.5. The bad rows still load; it is GetCurve that throws.
  LoadTable("curve_list", "id\tValues\n1\t0,1,0,0#1,2,0,0\n2\t0,1,0\n3\t0,1,x,0");
  EXPECT_FLOAT_EQ(MBDataCurveList::Find(1)->GetCurve().Evaluate(0.5f), 1.5f);
  EXPECT_THROW(MBDataCurveList::Find(2)->GetCurve(), std::invalid_argument);
  EXPECT_THROW(MBDataCurveList::Find(3)->GetCurve(), std::invalid_argument);
}

TEST(GameDefineTest, ReadsOnlyWholeIntegers) {
  // Spaces around the number are allowed, but 7x gives 0 rather than 7, the same answer as for a
  // missing id.
  LoadTable("define", "id\tvalue\n1\t -7 \n2\t7x");
  EXPECT_EQ(GameDefine::GetInt(1), -7);
  EXPECT_EQ(GameDefine::GetInt(2), 0);
  EXPECT_EQ(GameDefine::GetInt(3), 0);
}

}  // namespace
}  // namespace zambro
