/*
 * Expands weighted lists into flat tables that repeat each entry by its weight, so an evenly drawn
 * index follows the weights. DropUnusableData builds trial tables with the same functions that
 * serve the game, and empties a list whose table cannot be used. It returns one text per fault,
 * which the level manager logs.
 */
#include "puzzle/levels/level_tables.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/text/format.h"
#include "puzzle/model/brick_constants.h"
#include "puzzle/model/row_templates.h"

namespace zambro {
namespace {

constexpr size_t kMaxTableSize = 100'000;
constexpr size_t kDefaultColorWeight = 20;

template <class Entry, class Item, class Project>
std::vector<Entry> RepeatByWeight(const std::vector<Item>& items, Project project) {
  std::vector<Entry> table;
  for (const Item& item : items) {
    // A negative weight counts as 0. Ids 3, 1 and 4 with weights 2, 0 and 1 give the table 3, 3,
    // 4.
    const auto copies = static_cast<size_t>(std::max(item.Probability, 0));
    // The size is checked before the insertion, so a huge weight never allocates memory. The
    // result is empty rather than cut short, which would distort the weights.
    if (table.size() + copies > kMaxTableSize) return {};
    table.insert(table.end(), copies, std::invoke(project, item));
  }
  return table;
}

template <class Item>
int64_t TotalWeight(const std::vector<Item>& items) {
  // The sum has 64 bits because a few large 32-bit weights would overflow an int32_t.
  int64_t total = 0;
  for (const Item& item : items) total += std::max(item.Probability, 0);
  return total;
}

template <class Item>
std::optional<std::string> TooHeavy(const std::vector<Item>& items, std::string_view what) {
  if (TotalWeight(items) <= static_cast<int64_t>(kMaxTableSize)) return std::nullopt;
  return Format("its {0}' weights add up to more than {1}", what, kMaxTableSize);
}

std::optional<std::string> BrickListFault(const LevelItem& level) {
  // Weights that are too large also give an empty table, so they are tested first to report the
  // real cause.
  if (auto fault = TooHeavy(level.BrickList, "bricks")) return fault;
  if (IsUsableBrickSet(MakeBrickSet(level))) return std::nullopt;
  return "its bricks need weights of 99 or more in all, a gap, a brick, and lengths of 1 to 4";
}

std::optional<std::string> ColorListFault(const LevelItem& level) {
  if (auto fault = TooHeavy(level.ColorList, "colours")) return fault;
  if (IsUsableColorTable(MakeColorTable(level))) return std::nullopt;
  return "its colours need a weight above 0, and ids of 0 to 4";
}

}  // namespace

std::vector<Brick> MakeBrickSet(const LevelItem& level) {
  return RepeatByWeight<Brick>(level.BrickList, std::identity());
}

std::vector<int32_t> MakeColorTable(const LevelItem& level) {
  // std::invoke accepts a pointer to a member, so the table holds just the ids, while the brick
  // set above copies whole bricks.
  return RepeatByWeight<int32_t>(level.ColorList, &ColorItem::ColorId);
}

std::vector<int32_t> MakeDefaultColorTable() {
  std::vector<int32_t> table;
  for (int32_t id = 0; id < BrickConstants::kColorCount; ++id)
    table.insert(table.end(), kDefaultColorWeight, id);
  return table;
}

std::vector<std::string> DropUnusableData(LevelItem& level) {
  std::vector<std::string> faults;
  // An empty list is no fault, since such a level goes on with the tables before it. Clearing a
  // faulty list gives it the same meaning.
  if (std::optional<std::string> fault = level.BrickList.empty() ? std::nullopt : BrickListFault(level)) {
    faults.push_back(std::move(*fault));
    level.BrickList.clear();
  }
  if (std::optional<std::string> fault = level.ColorList.empty() ? std::nullopt : ColorListFault(level)) {
    faults.push_back(std::move(*fault));
    level.ColorList.clear();
  }
  if (level.IsTutorial() && level.BrickSetup.size() > BrickConstants::mBoardHeight) {
    faults.emplace_back("it has more rows than the board");
    // The setup runs from the top down, so erasing at the front removes the uppermost rows. With
    // two rows too many, the first two lines go.
    level.BrickSetup.erase(level.BrickSetup.begin(), level.BrickSetup.end() - BrickConstants::mBoardHeight);
  }
  for (const BrickLine& line : level.BrickSetup) {
    if (ParseRowTemplate(SplitRowTemplate(line.IndexValues), TokenSuffix::Kind)) continue;
    faults.push_back(Format("its row \"{0}\" is malformed", line.IndexValues));
  }
  return faults;
}

}  // namespace zambro
