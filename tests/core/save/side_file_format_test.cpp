#include "core/save/side_file_format.h"

#include <climits>
#include <functional>

#include <gmock/gmock.h>

#include "platform/serial/nrbf.h"
#include "support/sample_game.h"

namespace zambro::test {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

UserPref SamplePreferences() {
  const auto day = [](int number) { return DateTime(2024, 2, number, 3, 4, 5, DateKind::Local); };
  return {day(1), day(2), day(3), day(4), day(5), 6, "0123abcd", "HordeSkin", true, false, 7};
}

GameInBoosters SampleBoosters() {
  return {{{BoosterTypeEnum::CleanColor, 3, 9}, {BoosterTypeEnum::WrenchBoard, 0, -1}}};
}

TEST(SideFileFormatTest, EveryMemberComesBack) {
  EXPECT_EQ(DecodeUserPref(EncodeUserPref(SamplePreferences())), SamplePreferences());
  EXPECT_EQ(DecodeBoosters(EncodeBoosters(SampleBoosters())), SampleBoosters());
  const GameInProgress withGems{.PresentIdObject = PresentObject{.GemAmount = 5}};
  for (const GameInProgress& game : {SampleGame(), withGems, GameInProgress{}}) {
    EXPECT_EQ(DecodeGameInProgress(EncodeGameInProgress(game)), game);
  }
}

TEST(SideFileFormatTest, DropsRecordsWithoutCells) {
  GameInProgress game = SampleGame();
  game.BoardMatrix[1][1] = kEmptyCell;
  const std::string bytes = EncodeGameInProgress(game);
  game.CurrentLevelBrickFeatureList.erase(9);
  EXPECT_EQ(DecodeGameInProgress(bytes), game);
}

// The member of that name in the first record that has it.
nrbf::Value& MemberOf(nrbf::Graph& graph, std::string_view name) {
  for (auto& [id, object] : graph.objects) {
    auto* instance = std::get_if<nrbf::Instance>(&object);
    for (size_t i = 0; instance != nullptr && i < instance->values.size(); ++i) {
      if (instance->ofClass->members[i].name == name) return instance->values[i];
    }
  }
  throw std::logic_error("no such member");
}

nrbf::Array& ArrayOf(nrbf::Graph& graph, std::string_view name) {
  return std::get<nrbf::Array>(graph.objects.at(std::get<nrbf::Reference>(MemberOf(graph, name)).id));
}

void SetNumber(nrbf::Graph& graph, std::string_view name, char number) {
  std::get<nrbf::Primitive>(MemberOf(graph, name)).bytes[0] = number;
}

using Spoiler = std::function<void(nrbf::Graph&)>;

void ExpectRefusals(const std::string& bytes, auto decode,
                    const std::vector<std::pair<Spoiler, const char*>>& cases) {
  for (const auto& [spoil, complaint] : cases) {
    nrbf::Graph graph = nrbf::Read(bytes);
    spoil(graph);
    EXPECT_THAT([&] { decode(nrbf::Write(graph)); }, ThrowsMessage<nrbf::Error>(HasSubstr(complaint)));
  }
}

TEST(SideFileFormatTest, RefusesWellFormedStreamsOfTheWrongShape) {
  using nrbf::Graph;
  ExpectRefusals(
      EncodeGameInProgress(SampleGame()), DecodeGameInProgress,
      {{[](Graph& g) { ArrayOf(g, "BoardMatrix").lengths.assign({8, 10}); }, "is not 10 by 8"},
       {[](Graph& g) { MemberOf(g, "CurrentLevelBrickFeatureList") = {}; }, "is null"},
       {[](Graph& g) { MemberOf(g, "value") = {}; }, "is null"},
       {[](Graph& g) { MemberOf(g, "PresentIdObject") = nrbf::Reference{g.rootId}; }, "is no Quillon"},
       {[](Graph& g) { SetNumber(g, "key", 2); }, "key twice"},
       {[](Graph& g) { SetNumber(g, "value__", 99); }, "out of range"},
       {[](Graph& g) { SetNumber(g, "X", 5); }, "not where its record says"}});
  ExpectRefusals(EncodeBoosters(SampleBoosters()), DecodeBoosters,
                 {{[](Graph& g) { MemberOf(g, "BoosterList") = {}; }, "is null"},
                  {[](Graph& g) { ArrayOf(g, "_items").items[1] = {}; }, "is null"},
                  {[](Graph& g) { SetNumber(g, "_size", 3); }, "longer than its array"},
                  {[](Graph& g) { SetNumber(g, "value__", 0); }, "out of range"}});
}

TEST(SideFileFormatTest, RefusesOtherClasses) {
  std::string bytes = EncodeBoosters(SampleBoosters());
  EXPECT_THAT([&] { DecodeUserPref(bytes); }, ThrowsMessage<nrbf::Error>(HasSubstr("is no UserPref")));
  bytes[bytes.find("GameInBoosters")] = 'N';
  EXPECT_THAT([&] { DecodeBoosters(bytes); }, ThrowsMessage<nrbf::Error>(HasSubstr("NameInBoosters has no")));
}

// Any other exception fails the test, and so does a finding of the sanitizers.
void ExpectDamageIsRefusedOrRead(const std::string& bytes, auto decode) {
  for (size_t size = 0; size < bytes.size(); ++size) {
    // A block of exactly that size, so that reading past its end is caught.
    const std::vector<char> cut(bytes.data(), bytes.data() + size);
    EXPECT_THROW(decode({cut.data(), size}), nrbf::Error) << size;
  }
  constexpr size_t kStride = 7;
  for (size_t bit = 0; bit < bytes.size() * CHAR_BIT; bit += kStride) {
    std::string damaged = bytes;
    damaged[bit / CHAR_BIT] ^= static_cast<char>(1 << bit % CHAR_BIT);
    try {
      decode(damaged);
    } catch (const nrbf::Error&) {
      continue;
    }
  }
}

TEST(SideFileFormatTest, SurvivesDamagedPreferences) {
  ExpectDamageIsRefusedOrRead(EncodeUserPref(SamplePreferences()), DecodeUserPref);
}

TEST(SideFileFormatTest, SurvivesDamagedBoosters) {
  ExpectDamageIsRefusedOrRead(EncodeBoosters(SampleBoosters()), DecodeBoosters);
}

TEST(SideFileFormatTest, SurvivesADamagedGame) {
  ExpectDamageIsRefusedOrRead(EncodeGameInProgress(SampleGame()), DecodeGameInProgress);
}

}  // namespace
}  // namespace zambro::test
