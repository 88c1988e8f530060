// The package store's name index: each name, in any letter case, to its entry. A start registers tens of
// thousands of names in one go, so the index keeps them packed: entries and the texts of their names in
// blocks, and an open table of small slots that finds them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "resources/store/asset_info.h"

namespace zambro {

// Entries and their names stay where they are however the index grows, and as long as the index lives.
class AssetIndex {
 public:
  AssetIndex() = default;
  // What is moved from is left empty.
  AssetIndex(AssetIndex&& other) noexcept;
  AssetIndex& operator=(AssetIndex&& other) noexcept;
  AssetIndex(const AssetIndex&) = delete;
  AssetIndex& operator=(const AssetIndex&) = delete;
  ~AssetIndex() = default;

  // Null for an unknown name.
  Rodh3AssetInfo* Find(std::string_view name);
  const Rodh3AssetInfo* Find(std::string_view name) const;

  // The entry of that name, and whether it is new. A new entry has the name in this letter case and nothing
  // else set.
  std::pair<Rodh3AssetInfo*, bool> Add(std::string_view name);

  // Makes room for that many names in all, so that adding them moves nothing.
  void Reserve(size_t count);

  size_t Size() const { return mSize; }

  // In the order of their registration.
  template <class Visit>
  void ForEach(Visit visit) {
    for (std::vector<Rodh3AssetInfo>& block : mEntries) {
      for (Rodh3AssetInfo& entry : block) visit(entry);
    }
  }

 private:
  // An empty slot has the number 0; a full one the entry's place plus one, and the hash of its name.
  struct Slot {
    uint32_t hash;
    uint32_t entry;
  };
  struct FreeSlots {
    void operator()(Slot* slots) const;
  };

  const Rodh3AssetInfo& At(uint32_t place) const;
  Rodh3AssetInfo& At(uint32_t place);
  size_t Probe(std::string_view name, uint32_t hash) const;
  void MakeSlots(size_t capacity);
  std::string_view Keep(std::string_view name);

  std::vector<std::vector<Rodh3AssetInfo>> mEntries;
  std::vector<std::unique_ptr<char[]>> mNames;
  char* mNameEnd = nullptr;
  size_t mNameRoom = 0;
  std::unique_ptr<Slot[], FreeSlots> mSlots;
  // A power of two, or 0.
  size_t mCapacity = 0;
  size_t mSize = 0;
};

}  // namespace zambro
