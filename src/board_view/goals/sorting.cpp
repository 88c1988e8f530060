/*
 * Maps each named place to a layer id and a base order, to which callers may add their own offset.
 */
#include "board_view/goals/sorting.h"

#include "ui/widgets/layer_manager.h"

namespace zambro {

Sorting DefinedSortingsExtension::GetSorting(DefinedSorting sorting) {
  switch (sorting) {
    case DefinedSorting::Collecting: return {LayerManager::Collecting(), 50};
    case DefinedSorting::BrickShape: return {LayerManager::BrickShape(), 2200};
    case DefinedSorting::Borders: return {LayerManager::Borders(), 20};
    case DefinedSorting::GoalTutorial: return {LayerManager::Header(), 100};
  }
  // A value outside the enum gets layer 0 and order 0.
  return {};
}

Sorting DefinedSortingsExtension::GetTutorialSorting(int32_t y) {
  constexpr int32_t kFirstOrder = 400;
  constexpr int32_t kOrdersInRow = 200;
  // Row 3 gives 400 + 200 * 3 = 1000, so higher rows are drawn later.
  return {LayerManager::Header(), kFirstOrder + kOrdersInRow * y};
}

}  // namespace zambro
