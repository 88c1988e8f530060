// What every part of the tribe game shares: its ids, the player's progress as the scripts keep it, the
// highest level of each building, and the face that a tribe on screen shows to the rest of the game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/collections/shared_list.h"
#include "platform/scene/component.h"
#include "platform/text/strings.h"

namespace zambro {

// A tribe is 110, its buildings 110100 to 110400, and the third level of the first building 110103. A
// building that is not built yet stands for itself: its level is 0.
namespace tribe_ids {

// Between one tribe and the next.
inline constexpr int32_t kTribeStep = 10;

constexpr int32_t TribeOf(int32_t id) { return id / 1000; }
constexpr int32_t BuildingOf(int32_t id) { return id / 100 * 100; }
constexpr int32_t LevelOf(int32_t id) { return id % 100; }

}  // namespace tribe_ids

// The scripts' JSON object, whose members are building ids in decimal and hold the bonus times 1000 plus the
// level. The bonus is 1 while the gem of the building's last upgrade waits to be collected.
class TribeProgress {
 public:
  static constexpr int32_t kBonusFactor = 1000;

  // An empty text is the empty object. Throws std::invalid_argument for anything but an object whose members
  // are all 32-bit integers.
  static TribeProgress Parse(std::string_view text);

  // 0 for a building without a member.
  int32_t Value(int32_t building) const;
  int32_t Level(int32_t building) const { return Value(building) % kBonusFactor; }
  int32_t Bonus(int32_t building) const { return Value(building) / kBonusFactor; }

 private:
  StringMap<int32_t> mValues;
};

// Building id and highest level, in the order of the tribe's row. Filled from its `BuildArgs`, such as
// "110100-3": an entry that is not two integers joined by a hyphen is skipped, and of a building listed twice
// the first entry counts.
class BuildMaxLevels {
 public:
  using Entry = std::pair<int32_t, int32_t>;

  // Empty for a tribe without a row.
  static BuildMaxLevels OfTribe(int32_t tribeId);

  // 0 for a building that the row does not name.
  int32_t Of(int32_t building) const;
  bool Has(int32_t building) const { return Find(building) != mEntries.end(); }
  const std::vector<Entry>& Entries() const { return mEntries; }

 private:
  std::vector<Entry>::const_iterator Find(int32_t building) const;

  std::vector<Entry> mEntries;
};

// A tribe on screen, as the tribe manager and the building list use it.
class TribeCtrlBase : public Component {
  ZAMBRO_TYPE(TribeCtrlBase, Component)

 public:
  // To that level id.
  virtual void BuildUpgrade(int32_t BuildId) = 0;
  // The IdUpgrade of each building, in the tribe's order: the level id of a built one, the building id of
  // another.
  virtual void GetIDsList(SharedList<int32_t>& IDs) = 0;
  // Hands the tribe and its effects back to the pool.
  virtual void CacheNode() = 0;
  // Of the building that a level id or a building id belongs to; 0 for one that the tribe does not have.
  virtual int32_t GetBuildMaxLv(int32_t BuildId) = 0;

 protected:
  TribeCtrlBase() = default;
};

}  // namespace zambro
