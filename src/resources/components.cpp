#include "resources/components.h"

#include "resources/pools/prefab_destroyer.h"
#include "resources/store/asset_refs.h"

namespace zambro {

void RegisterResourceComponents() { types::Register<MaterialRef, MeshRef, PrefabDestroyer, PrefabRef>(); }

}  // namespace zambro
