#include "resources/store/asset_index.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/text/strings.h"

namespace zambro {
namespace {

// A block of entries is allocated whole, and filled as names come. A power of two, so that the place of an
// entry splits into its block and its position there by bits.
constexpr uint32_t kEntryBlockBits = 9;
constexpr uint32_t kEntriesPerBlock = 1U << kEntryBlockBits;
// Names of packages are at most 255 bytes; a longer one, which only a built-in resource can have, gets a
// block of its own.
constexpr size_t kNameBlockBytes = 16 * 1024;
constexpr size_t kLeastCapacity = 16;

uint32_t HashOf(std::string_view name) {
  const uint64_t hash = text::HashIgnoreCase(name);
  return static_cast<uint32_t>(hash ^ (hash >> 32));
}

// Slots in use stay below three quarters of the table, so that a probe is short.
bool IsRoomFor(size_t count, size_t capacity) { return count * 4 <= capacity * 3; }

}  // namespace

void AssetIndex::FreeSlots::operator()(Slot* slots) const { std::free(slots); }

AssetIndex::AssetIndex(AssetIndex&& other) noexcept { *this = std::move(other); }

AssetIndex& AssetIndex::operator=(AssetIndex&& other) noexcept {
  mEntries = std::exchange(other.mEntries, {});
  mNames = std::exchange(other.mNames, {});
  mNameEnd = std::exchange(other.mNameEnd, nullptr);
  mNameRoom = std::exchange(other.mNameRoom, 0);
  mSlots = std::move(other.mSlots);
  mCapacity = std::exchange(other.mCapacity, 0);
  mSize = std::exchange(other.mSize, 0);
  return *this;
}

const Rodh3AssetInfo* AssetIndex::Find(std::string_view name) const {
  if (mSize == 0) return nullptr;
  const Slot& slot = mSlots[Probe(name, HashOf(name))];
  return slot.entry != 0 ? &At(slot.entry - 1) : nullptr;
}

Rodh3AssetInfo* AssetIndex::Find(std::string_view name) {
  return const_cast<Rodh3AssetInfo*>(std::as_const(*this).Find(name));
}

std::pair<Rodh3AssetInfo*, bool> AssetIndex::Add(std::string_view name) {
  Reserve(mSize + 1);
  const uint32_t hash = HashOf(name);
  Slot& slot = mSlots[Probe(name, hash)];
  if (slot.entry != 0) return {&At(slot.entry - 1), false};

  // What may fail to allocate comes first, so that a failure leaves the index as it was.
  const std::string_view kept = Keep(name);
  if (mEntries.empty() || mEntries.back().size() == kEntriesPerBlock) {
    std::vector<Rodh3AssetInfo> block;
    block.reserve(kEntriesPerBlock);
    mEntries.push_back(std::move(block));
  }
  Rodh3AssetInfo& entry = mEntries.back().emplace_back();
  entry.name = kept;
  ++mSize;
  slot = {hash, static_cast<uint32_t>(mSize)};
  return {&entry, true};
}

void AssetIndex::Reserve(size_t count) {
  if (IsRoomFor(count, mCapacity)) return;
  size_t capacity = std::max(mCapacity, kLeastCapacity);
  while (!IsRoomFor(count, capacity)) capacity *= 2;
  MakeSlots(capacity);
  mEntries.reserve((count >> kEntryBlockBits) + 1);
}

const Rodh3AssetInfo& AssetIndex::At(uint32_t place) const {
  return mEntries[place >> kEntryBlockBits][place & (kEntriesPerBlock - 1)];
}

Rodh3AssetInfo& AssetIndex::At(uint32_t place) {
  return const_cast<Rodh3AssetInfo&>(std::as_const(*this).At(place));
}

// The slot that holds the name, or else the empty one where it would go.
size_t AssetIndex::Probe(std::string_view name, uint32_t hash) const {
  const size_t mask = mCapacity - 1;
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& slot = mSlots[i];
    if (slot.entry == 0 || (slot.hash == hash && text::EqualsIgnoreCase(At(slot.entry - 1).name, name)))
      return i;
  }
}

// Moves every slot into a table of that capacity. calloc takes a large table straight from the system, where
// it is zero already, at least while the allocator has not yet had one of that size back: the room that the
// store makes at start then costs nothing until it is used.
void AssetIndex::MakeSlots(size_t capacity) {
  std::unique_ptr<Slot[], FreeSlots> slots(static_cast<Slot*>(std::calloc(capacity, sizeof(Slot))));
  if (!slots) throw std::bad_alloc();
  const size_t mask = capacity - 1;
  for (size_t i = 0; i < mCapacity; ++i) {
    const Slot& slot = mSlots[i];
    if (slot.entry == 0) continue;
    size_t place = slot.hash & mask;
    while (slots[place].entry != 0) place = (place + 1) & mask;
    slots[place] = slot;
  }
  mSlots = std::move(slots);
  mCapacity = capacity;
}

std::string_view AssetIndex::Keep(std::string_view name) {
  if (name.empty()) return {};
  if (name.size() > mNameRoom) {
    mNameRoom = std::max(name.size(), kNameBlockBytes);
    mNames.push_back(std::make_unique_for_overwrite<char[]>(mNameRoom));
    mNameEnd = mNames.back().get();
  }
  char* kept = mNameEnd;
  std::memcpy(kept, name.data(), name.size());
  mNameEnd += name.size();
  mNameRoom -= name.size();
  return {kept, name.size()};
}

}  // namespace zambro
