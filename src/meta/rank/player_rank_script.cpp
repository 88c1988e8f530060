/*
 * Exposes three static members of RankGainXPCtrl to Lua: thin wrappers pass a scene object in or
 * put one value back, and Register ties them to script names inside the module named by libName.
 */
#include "meta/rank/player_rank.h"
#include "scripting/script_api.h"

namespace zambro {
namespace {

int TOLUA_RankCircleUpdate(lua_State*) {
  RankGainXPCtrl::RankCircleUpdate(Get<SceneObject>(1));
  return 0;
}

int TOLUA_GetCurrentRank(lua_State*) { return Put(RankGainXPCtrl::GetCurrentRank()); }

int TOLUA_GainXPIncreament(lua_State*) { return Put(RankGainXPCtrl::mGainXPIncreament); }

}  // namespace

void RankGainXPCtrl::Register(lua_State*) {
  const auto scope = RgsM(libName);
  FunctionX("RankCircleUpdate", TOLUA_RankCircleUpdate);
  FunctionX("GetCurrentRank", TOLUA_GetCurrentRank);
  FunctionX("GainXPIncreament", TOLUA_GainXPIncreament);
}

}  // namespace zambro
