/*
 * Tests the table reader from the bottom up: cells and lines, the newline escape, the heap's
 * placement, the rows that RawTable keeps and the JSON descriptor. Transcriber overrides the
 * parser's two callbacks and writes what they get into one string, which each case compares. The
 * heap test compares addresses, so it depends on the exact sizes it requests.
 */
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "support/table_rows.h"
#include "tables/reader/cell_parser.h"
#include "tables/reader/chunk_heap.h"
#include "tables/reader/descriptor.h"
#include "tables/reader/raw_table.h"

namespace zambro {
namespace {

using namespace std::string_literals;

// Writes each cell in brackets and each line end as a slash.
class Transcriber final : public Parser {
 public:
  std::string mText;

 private:
  void AppendText(RawText cell) override { mText += "[" + std::string(cell.View()) + "]"; }
  void AppendLine() override { mText += "/"; }
};

TEST(CellParserTest, CutsCellsAndLines) {
  // An empty cell counts before a further line but not at the end of the text: d and a tab give
  // only [d]. A quote opens a quoted cell only as its first character, and text after the closing
  // quote is appended. A quote that is never closed stays as text.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "/"},
      {"a\t\tb", "[a][][b]/"},
      {"a\nb\r\nc\rd", "[a]/[b]/[c]/[d]/"},
      {"a\t\nb\t\r\nc\t\rd\t", "[a][]/[b][]/[c][]/[d]/"},
      {"a\n", "[a]//"},
      {"a\t\r", "[a]/"},
      {"\"a\"\"b\"\tc\"d", "[a\"b][c\"d]/"},
      {"\"ab\"c\"d\n\"x\t\r\ny\"", "[abc\"d]/[x\t\r\ny]/"},
      {"\"\"\t\"\"", "[]/"},
      {"\"ab\"\"c", "[\"ab\"c]/"},
      {"\"", "[\"]/"},
      {"a\0b\t\"c\"d\0e\tf"s, "[a\0b][cd]/"s},
  };
  for (auto [text, expected] : cases) {
    SCOPED_TRACE(text);
    Transcriber parser;
    parser.Parse(text);
    EXPECT_EQ(parser.mText, expected);
  }
}

TEST(CellParserTest, OnlyBackslashNIsAnEscape) {
  std::string text = R"(a\nb\\n\t\n\)";
  RawText cell{text.data(), text.size()};
  EXPECT_EQ(Parser::MakeNewline(cell), "a\nb\\\n\\t\n\\");
  // A second call on the same cell must not change the text further.
  EXPECT_EQ(Parser::MakeNewline(cell), "a\nb\\\n\\t\n\\");
}

TEST(ChunkHeapTest, LargeRequestsLeaveTheCurrentChunkToSmallOnes) {
  MBTinyHeap heap;
  const auto allocate = [&heap](size_t n) { return static_cast<std::byte*>(heap.Allocate(n)); };
  std::byte* const first = allocate(10);
  // 10 bytes are rounded up to 16, and 16 + 7984 + 7896 = 15896. The 8001 bytes go elsewhere,
  // since the next 16 still land at that offset; 8000 is small enough to share a chunk.
  EXPECT_EQ(allocate(7984), first + 16);
  allocate(7896);
  allocate(8001);
  EXPECT_EQ(allocate(16), first + 15896);

  std::byte* const next = allocate(8000);
  EXPECT_EQ(allocate(8), next + 8000);
  heap.Clear();
  EXPECT_TRUE(heap.IsEmpty());
}

TEST(RawTableTest, DropsTitlesEmptyLinesSpareCellsAndMalformedFiles) {
  RawTable table;
  // Two columns are titled, so the cells 3 and spare are cut, and the line holding only spare
  // counts as empty. LoadBytes drops the first line, even an empty one, and adds to the rows
  // already there. The byte 80 is not valid UTF-8 and costs the whole file.
  test::ReadTitledTable(table, "a\tb\n1\t2\t3\n\t\t\n\n\t\tspare\n4");
  table.LoadBytes("\n5\t6\n");
  table.LoadBytes("title only");
  table.LoadBytes("title\n7\t\x80\n");

  std::vector<std::string> rows;
  for (const RawLine* line = table.Head(); line != nullptr; line = line->GetNext()) {
    rows.emplace_back();
    for (size_t i = 0; line->GetText(i) != nullptr; ++i) rows.back() += line->GetText(i)->View();
  }
  EXPECT_THAT(rows, testing::ElementsAre("12", "4", "56"));
  EXPECT_EQ(table.Count(), 3);
}

TEST(DescriptorTest, RefusesMembersOfTheWrongShape) {
  for (const char* json :
       {"", "null", "{", "[]", R"({"fields": {}})", R"({"fields": [{}]})", R"({"files": [1]})",
        R"({"ignoreTitle": 1e99})", R"({"fields": [{"name": "a", "index": "1"}]})"}) {
    EXPECT_THROW(RawConfig::Parse(json), std::exception) << json;
  }
  // With NamesAndFiles the string index passes, and the missing file list throws only when asked
  // for.
  const RawConfig config =
      RawConfig::Parse(R"({"fields": [{"name": "a", "index": "1"}]})", RawConfig::Members::NamesAndFiles);
  EXPECT_EQ(config.Fields().at(0).name, "a");
  EXPECT_THROW(config.Files(), std::exception);
}

}  // namespace
}  // namespace zambro
