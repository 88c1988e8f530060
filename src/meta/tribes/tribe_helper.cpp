#include "meta/tribes/tribe_helper.h"

#include <ranges>

#include "resources/pools/prefab_pool_extensions.h"

namespace zambro {

void TribeCtrlHelper::EffectCacheByNode(Ref<SceneObject> node) {
  if (!node) return;
  const std::vector<Ref<SceneObject>> children = node->Children();
  for (const Ref<SceneObject>& child : std::views::reverse(children))
    PrefabPoolExtensions::EffectCache(child);
}

}  // namespace zambro
