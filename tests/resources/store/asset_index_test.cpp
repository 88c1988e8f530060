/*
 * Checks the index from asset names to entries: growth, lookup in any case, unusual names, and
 * moving. Add returns the entry together with a flag that says whether it is new, and Find returns
 * the entry or null. Entries keep their address while the index grows and when it is moved, so
 * callers may hold pointers to them, and the tests compare those pointers directly.
 */
#include "resources/store/asset_index.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/text/strings.h"

namespace zambro::test {
namespace {

// Mixed case gives the lookups in upper and lower case something to fold. The folders repeat every
// seven names, and the number at the end keeps each name unique.
std::string NameOf(int i) { return "ui/Folder" + std::to_string(i % 7) + "/Name_" + std::to_string(i); }

// Far more names than a first table, a block of entries or a block of texts holds, and no room made for them.
TEST(AssetIndexTest, KeepsEveryEntryInPlaceAndFindsItInAnyCaseAsItGrows) {
  constexpr int kCount = 5'000;
  AssetIndex index;
  std::vector<Rodh3AssetInfo*> entries;
  for (int i = 0; i < kCount; ++i) {
    const auto [entry, isNew] = index.Add(NameOf(i));
    ASSERT_TRUE(isNew);
    entry->mFileData = i;
    entries.push_back(entry);
  }

  ASSERT_EQ(index.Size(), static_cast<size_t>(kCount));
  for (int i = 0; i < kCount; ++i) {
    // These pointers were taken while the index was still growing, so equality shows that no entry
    // was moved to make room.
    ASSERT_EQ(index.Find(text::ToUpper(NameOf(i))), entries[i]) << NameOf(i);
    ASSERT_EQ(entries[i]->name, NameOf(i));
    ASSERT_EQ(entries[i]->mFileData, i);
  }
  // Adding a known name in another case returns the existing entry, which keeps the spelling it
  // was first added with.
  const auto [again, isNew] = index.Add(text::ToLower(NameOf(3)));
  EXPECT_FALSE(isNew);
  EXPECT_EQ(again, entries[3]);
  EXPECT_EQ(again->name, NameOf(3));
  EXPECT_EQ(index.Find("ui/Folder0/Name_" + std::to_string(kCount)), nullptr);

  int visited = 0;
  // Entries are visited in the order in which they were added, which the running number checks.
  index.ForEach([&](const Rodh3AssetInfo& entry) { EXPECT_EQ(entry.mFileData, visited++); });
  EXPECT_EQ(visited, kCount);
}

TEST(AssetIndexTest, TakesAnyNameWhateverItsLengthOrScript) {
  const std::string longest(40'000, 'n');
  // The empty name is an ordinary key here. The last pair is a word with an umlaut in UTF-8, in
  // both cases, so folding has to go beyond ASCII, yet apfel without the umlaut remains a
  // different name.
  const std::vector<std::pair<std::string, std::string>> names = {
      {"a", "A"}, {longest, longest}, {"", ""}, {"b", "B"}, {"ui/\xC3\xA4pfel", "UI/\xC3\x84PFEL"}};
  AssetIndex index;
  index.Reserve(names.size());
  for (const auto& [name, other] : names) index.Add(name);

  for (const auto& [name, other] : names) {
    const Rodh3AssetInfo* entry = index.Find(other);
    ASSERT_NE(entry, nullptr) << name.substr(0, 8);
    EXPECT_EQ(entry->name, name);
  }
  EXPECT_EQ(index.Find("ui/apfel"), nullptr);
}

TEST(AssetIndexTest, WhatIsMovedFromIsLeftEmptyAndUsable) {
  AssetIndex first;
  Rodh3AssetInfo* entry = first.Add("ui/a").first;
  AssetIndex second(std::move(first));

  // Moving hands over the storage, so the pointer taken from first is now an entry of second. The
  // emptied index answers lookups with null and can be filled again.
  EXPECT_EQ(second.Find("UI/A"), entry);
  EXPECT_EQ(first.Size(), 0U);
  EXPECT_EQ(first.Find("ui/a"), nullptr);
  EXPECT_TRUE(first.Add("ui/a").second);
  second = std::move(first);
  EXPECT_NE(second.Find("ui/a"), nullptr);
  EXPECT_EQ(second.Size(), 1U);
}

}  // namespace
}  // namespace zambro::test
