// Assets by name.

#include "core/app/scene_load.h"
#include "platform/assets/object_template.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "scripting/script_api.h"
#include "services/script_api/game_functions.h"

namespace zambro {
namespace {

// To scripts a template is the scene object at its root.
Ref<Object> ForScripts(const AssetPtr<Asset>& asset) {
  if (const AssetPtr<ObjectTemplate> objectTemplate = AssetCast<ObjectTemplate>(asset))
    return objectTemplate->Root();
  return asset.Weak();
}

int TOLUA_LoadAsset(lua_State*) {
  RequireTypes<std::string, LuaFunction>("LoadAsset");
  const AssetPtr<Asset> asset = SceneLoad::GetPreloadAsset<Asset>(Get<std::string>(1));
  if (asset) CallOrThrow(Get<LuaFunction>(2), ForScripts(asset));
  return 0;
}

// A texture read from a package goes at once: the store can read it again. Anything else is only let go, so
// that it lasts while somebody holds it, and goes with the last of them.
int TOLUA_UnloadAsset(lua_State*) {
  const auto name = Get<std::string>(1);
  const AssetPtr<Asset> asset = name.empty() ? nullptr : PkgBundleMgr::GetAsset(name).asset;
  if (!asset) return 0;
  if (PkgBundleMgr::IsPackageTexture(name)) {
    asset->Destroy();
  } else {
    assets::LetGo(asset);
  }
  return 0;
}

int TOLUA_CacheAsset(lua_State*) {
  const LoadedObject loaded = PkgBundleMgr::Cache(Get<std::string>(1));
  return loaded.raw ? Put(loaded.raw) : Put(ForScripts(loaded.asset));
}

}  // namespace

int LuaToLoadAsset::TOLUA_GetRequestCount(lua_State*) { return Put(PkgBundleMgr::RequestCount()); }

int LuaToLoadAsset::TOLUA_GetLoadCount(lua_State*) { return Put(PkgBundleMgr::mLoadCount); }

void LuaToLoadAsset::RegisterFunctions() {
  FunctionX("LoadAsset", TOLUA_LoadAsset);
  FunctionX("UnloadAsset", TOLUA_UnloadAsset);
  FunctionX("CacheAsset", TOLUA_CacheAsset);
}

}  // namespace zambro
