#include "puzzle/levels/level_tables.h"

#include <algorithm>
#include <functional>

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
    const auto copies = static_cast<size_t>(std::max(item.Probability, 0));
    if (table.size() + copies > kMaxTableSize) return {};
    table.insert(table.end(), copies, std::invoke(project, item));
  }
  return table;
}

}  // namespace

std::vector<Brick> MakeBrickSet(const LevelItem& level) {
  return RepeatByWeight<Brick>(level.BrickList, std::identity());
}

std::vector<int32_t> MakeColorTable(const LevelItem& level) {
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
  if (!level.BrickList.empty() && !IsUsableBrickSet(MakeBrickSet(level))) {
    faults.emplace_back(
        "its bricks need weights of 99 or more in all, a gap, a brick, and lengths of 1 to 4");
    level.BrickList.clear();
  }
  if (!level.ColorList.empty() && !IsUsableColorTable(MakeColorTable(level))) {
    faults.emplace_back("its colours need a weight above 0, and ids of 0 to 4");
    level.ColorList.clear();
  }
  if (level.IsTutorial() && level.BrickSetup.size() > BrickConstants::mBoardHeight) {
    faults.emplace_back("it has more rows than the board");
    level.BrickSetup.erase(level.BrickSetup.begin(), level.BrickSetup.end() - BrickConstants::mBoardHeight);
  }
  for (const BrickLine& line : level.BrickSetup) {
    if (ParseRowTemplate(SplitRowTemplate(line.IndexValues), TokenSuffix::Kind)) continue;
    faults.push_back(Format("its row \"{0}\" is malformed", line.IndexValues));
  }
  return faults;
}

}  // namespace zambro
