// The script modules "TribeBuildListUICtrl" and "TribeBuildUICtrl". An object without the screen's component
// is left alone.
#include "meta/tribes/building_list.h"
#include "meta/tribes/building_screen.h"
#include "scripting/script_api.h"

namespace zambro {
namespace {

// Takes the screen object as its only argument. The 0 returned tells Lua that no results were
// pushed.
int TOLUA_BuildListOpen(lua_State*) {
  const Ref<SceneObject> screen = GetGameObject(1);
  if (const auto list = screen ? screen->GetComponent<TribeBuildListUICtrl>() : nullptr) list->Fill();
  return 0;
}

// Takes no object, because CacheItem is a static call on the class.
int TOLUA_CacheList(lua_State*) {
  TribeBuildListUICtrl::CacheItem();
  return 0;
}

// Argument 1 is the screen object and argument 2 the level id to reach next, such as 110104 for a
// building at level 3.
int TOLUA_BuildCondition(lua_State*) {
  const Ref<SceneObject> screen = GetGameObject(1);
  if (const auto building = screen ? screen->GetComponent<TribeBuildUICtrl>() : nullptr)
    building->Prepare(Get<int32_t>(2));
  return 0;
}

}  // namespace

void TribeBuildListUICtrl::Register(lua_State*) {
  const auto scope = RgsM("TribeBuildListUICtrl");
  FunctionX("BuildListOpen", TOLUA_BuildListOpen);
  FunctionX("CacheList", TOLUA_CacheList);
}

void TribeBuildUICtrl::Register(lua_State*) {
  // The scope needs a name: a temporary would end with this statement, before FunctionX runs.
  const auto scope = RgsM("TribeBuildUICtrl");
  FunctionX("BuildCondition", TOLUA_BuildCondition);
}

}  // namespace zambro
