// The script class "TribeStageUICtrl".
#include "meta/tribes/tribe_stage.h"
#include "scripting/script_api.h"

namespace zambro {
namespace {

int TOLUA_ResetItem(lua_State*) {
  RequireObject<TribeStageUICtrl>("TribeStageUICtrl.ResetItem").ResetItem();
  return 0;
}

// The index has different names on its way: gid() in the class, "TribeStageUICtrl.gid" in the text
// for RequireObject, and GO_index for the scripts.
int TOLUA_GetGid(lua_State*) { return Put(RequireObject<TribeStageUICtrl>("TribeStageUICtrl.gid").gid()); }

}  // namespace

void TribeStageUICtrl::Register(lua_State*) {
  const auto scope = RgsClass<TribeStageUICtrl, Component>(TypeOfStageUICtrl);
  ClassType<TribeStageUICtrl>();
  FunctionX("ResetItem", TOLUA_ResetItem);
  // Only a getter is given; the place after it stays null.
  PropertyX("GO_index", TOLUA_GetGid, nullptr);
}

}  // namespace zambro
