/*
 * Builds binary streams by hand and compares them with what Builder and Write produce, or feeds
 * them to Read. Bytes joins fields whose C++ types choose their width, and Stream wraps the
 * records in a header and an end mark. Round trips through Read and Write check both sides at
 * once, and a table of broken streams checks that Read throws an Error with the fitting message.
 */
#include <gmock/gmock.h>

#include "platform/package/fields.h"
#include "platform/serial/nrbf_builder.h"
#include "platform/serial/nrbf_view.h"

namespace zambro::nrbf {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Streams are spelled out by hand: a char is one byte, an int four, and a text has its length before it.
void Append(std::string& bytes, char value) { bytes += value; }
void Append(std::string& bytes, int32_t value) { AppendField(bytes, value); }
// The length takes one byte, so a text given here must stay under 128 bytes; from there on the
// format's seven-bit length groups need a second one.
void Append(std::string& bytes, std::string_view text) { (bytes += static_cast<char>(text.size())) += text; }

template <class... Fields>
std::string Bytes(const Fields&... fields) {
  std::string bytes;
  (Append(bytes, fields), ...);
  return bytes;
}

std::string Stream(const std::string& records, int32_t rootId = 1) {
  return Bytes('\0', rootId, -1, 1, 0) + records + '\x0B';
}

TEST(NrbfTest, WritesTheRecordsOfThePublishedFormat) {
  Builder out("Lib");
  // Ids follow the order of the Builder calls: text 1, enums 2 and 3, grid 4, root 5, and then the
  // library 6. The enums appear as -2 and -3, and the second use of the text is just a reference
  // to 1.
  const Typed name = out.Text("a");
  const Typed first = out.Enum("E", Builder::Byte(2));
  const Typed second = out.Enum("E", Builder::Byte(3));
  const Typed grid = out.Grid(1, 2, std::array{7, 8});
  const Typed root =
      out.Record("R", {{"n", name}, {"again", name}, {"e", first}, {"f", second}, {"g", grid}});

  const std::string library = Bytes('\x0C', 6, "Lib");
  const std::string rootClass = Bytes('\5', 5, "R", 5, "n", "again", "e", "f", "g") +
                                Bytes('\1', '\1', '\4', '\4', '\3', "E", 6, "E", 6, "System.Int32[,]", 6);
  const std::string texts = Bytes('\6', 1, "a", '\x09', 1);
  // The second enum value borrows the class described by -2, so its name and member are written
  // once.
  const std::string enums =
      Bytes('\5', -2, "E", 1, "value__", '\0', '\2', 6, '\2') + Bytes('\1', -3, -2, '\3');
  const std::string cells = Bytes('\x09', 4) + Bytes('\7', 4, '\2', 2, 1, 2, '\0', '\x08', 7, 8);
  EXPECT_EQ(out.Write(root), Stream(library + rootClass + texts + enums + cells, 5));
}

// The root comes last, one item before its array and one after, and the array has room to spare.
std::string ListOfAnotherWriter() {
  const std::string item =
      Bytes('\x0C', 20, "Other") + Bytes('\5', 7, "Item", 1, "n", '\2', 20, '\x08', '\x08', 41);
  // Two references, one null and runs of 298 and 2 nulls fill the 303 slots. The list's _size of 2
  // decides how many count as items.
  const std::string array = Bytes('\x10', 3, 303, '\x09', 7, '\x09', 8, '\x0A', '\x0E', 298, '\x0D', '\2');
  const std::string laterItem = Bytes('\1', 8, 7, '\x08', '\x08', 42);
  const std::string list =
      Bytes('\4', 1, "System.Collections.Generic.List`1[[Item]]", 2, "_size", "_items", '\0', '\5', '\x08') +
      Bytes(2, '\x09', 3);
  return Stream(item + array + laterItem + list);
}

TEST(NrbfTest, ReadsRecordsInAnyOrderAndWritesThemBack) {
  for (const std::string& stream : {ListOfAnotherWriter(), Write(Read(ListOfAnotherWriter()))}) {
    const Graph graph = Read(stream);
    const std::vector<View> items = View(graph).List();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Record("Item")["n"].Int32(), 41);
    EXPECT_EQ(items[1].Record("Item")["n"].Int32(), 42);
    EXPECT_EQ(std::get<Array>(graph.objects.at(3)).items.size(), 303u);
  }
}

TEST(NrbfTest, KeepsEveryKindOfArrayAndPrimitive) {
  // The first array refers to itself and to arrays whose records come later, so links must be
  // resolved by id. Its other slots hold single values, among them a character of two UTF-8 bytes.
  const std::string stream =
      Stream(Bytes('\x10', 1, 7, '\x09', 1, '\x09', 2, '\x09', 3, '\x08', '\5', "-1.5") +
             Bytes('\x08', '\3', '\xC3', '\xA9', '\x08', '\7', '\1', '\2', '\x08', '\x0D', 5, 6) +
             Bytes('\7', 2, '\1', 1, 1, '\7', '\x08', '\x09', 4) +
             Bytes('\x11', 3, 3, '\x0D', '\2', '\6', 5, "s") + Bytes('\x0F', 4, 2, '\x08', 1, 2));
  EXPECT_EQ(Write(Read(stream)), stream);
}

TEST(NrbfTest, KeepsLongTextsDatesAndEmptyCollections) {
  // 20,000 needs three length bytes, since two groups of seven bits end at 16,383.
  const std::string longText(20'000, 'x');
  const DateTime date(2031, 5, 6, 7, 8, 9, DateKind::Local);
  Builder out("Lib");
  const Graph graph = Read(out.Write(out.Record("R", {{"text", out.Text(longText)},
                                                      {"date", Builder::Date(date)},
                                                      {"list", out.List("R", {})},
                                                      {"map", out.Map("R", {})}})));
  const View root(graph);
  EXPECT_EQ(root["text"].Text(), longText);
  EXPECT_EQ(root["date"].Date().ToBits(), date.ToBits());
  EXPECT_TRUE(root["list"].List().empty());
  EXPECT_TRUE(root["map"].Map().empty());
}

TEST(NrbfTest, RefusesHostileStreams) {
  constexpr int32_t kHuge = 0x7FFFFFFF;
  std::string nested = Bytes('\4', 1, "C", 1, "m", '\2');
  std::string nullRuns;
  // nested puts 98 records inside one another, each the member of the one before. nullRuns claims
  // 98 * 4,000 = 392,000 slots with 98 * 14 = 1,372 bytes.
  for (int32_t id = 2; id < 100; ++id) {
    nested += Bytes('\1', id, 1);
    nullRuns += Bytes('\x10', id, 4000, '\x0E', 4000);
  }
  // The expected words show that a stream fails for its own reason. The text length -1, '\7' reads
  // as 0x7FFFFFFF in groups of seven bits, and three lengths of kHuge multiply to more than 64
  // bits can hold.
  const std::pair<std::string, const char*> cases[] = {
      {Stream(Bytes('\6', 1, "a")) + '\0', "after the end"},
      {Stream(Bytes('\6', 2, "a")), "leads nowhere"},
      {Stream(Bytes('\x10', 1, 1, '\x09', 9)), "leads nowhere"},
      {Stream(Bytes('\6', 1, "a", '\6', 1, "b")), "one id"},
      {Stream(Bytes('\6', 1, "\xFF")), "not UTF-8"},
      {Stream(Bytes('\6', 1, -1, '\7')), "cut off"},
      {Stream(Bytes('\1', 1, 1)), "before it is described"},
      {Stream(Bytes('\5', 1, "C", 0, 2)), "before it is named"},
      {Stream(Bytes('\4', 1, "C", kHuge)), "cut off"},
      {Stream(Bytes('\x0F', 1, -1, '\x08')), "negative"},
      {Stream(Bytes('\x10', 1, kHuge, '\x0E', kHuge)), "longer than the stream"},
      {Stream(Bytes('\7', 1, '\2', 3, kHuge, kHuge, kHuge, '\2')), "longer than the stream"},
      {Stream(Bytes('\7', 1, '\2', kHuge)), "rank"},
      {Stream(Bytes('\x10', 1, 2, '\x0D', '\3')), "passes the end"},
      {Stream(Bytes('\x15', 1)), "type 21"},
      {Stream(nullRuns, 2), "longer than the stream"},
      {Stream(nested), "too deeply"},
  };
  for (const auto& entry : cases) {
    EXPECT_THAT([&] { Read(entry.first); }, ThrowsMessage<Error>(HasSubstr(entry.second)));
  }
}

}  // namespace
}  // namespace zambro::nrbf
