/*
 * Registers the resource component types with the type registry and then switches on lazy atlases
 * in the texture pool, so that one call does both.
 */
#include "resources/components.h"

#include "resources/pools/prefab_destroyer.h"
#include "resources/pools/sprite_list.h"
#include "resources/pools/texture_pool.h"
#include "resources/store/asset_refs.h"
#include "resources/updater/button_call_lua.h"
#include "resources/updater/game_updater.h"

namespace zambro {

void RegisterResourceComponents() {
  types::Register<ButtonCallLua, GameUpdater, MaterialRef, MeshRef, PrefabDestroyer, PrefabRef,
                  TexturePackerSprite>();
  AssetPool_Texture::ServeLazyAtlases();
}

}  // namespace zambro
