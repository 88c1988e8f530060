/*
 * Lets the scripts drive their part of the boot: post assets, wait for them, set the ticker and
 * start the second phase. The calls that need the boot object check mInstance first, so they do no
 * harm after the boot has ended.
 */
#include "core/app/game_app.h"
#include "core/app/game_app_load.h"
#include "core/app/game_global.h"
#include "core/logging/log.h"
#include "scripting/script_api.h"

namespace zambro {

int GameAppLoad::TOLUA_PostRequest(lua_State* L) {
  int32_t count = 0;
  // Without a boot or a table the length is 0, so nothing is posted and the script gets 0.
  const int length = mInstance && IsTable(1) ? static_cast<int>(lua_objlen(L, 1)) : 0;
  for (int i = 1; i <= length; ++i) {
    const auto guard = LuaToAddonMgr::MakeGuard();
    lua_rawgeti(L, 1, i);
    count = mInstance->PostRequest(Get<std::string>(-1));
  }
  return Put(count);
}

int GameAppLoad::TOLUA_WaitRequest(lua_State*) {
  // Answers true when there is no boot, so a script that polls this does not wait forever.
  return Put(!mInstance || mInstance->WaitRequest(Get<int>(1)));
}

int GameAppLoad::TOLUA_SetLoadTicker(lua_State*) {
  if (mInstance) mInstance->mTicker = Get<LuaFunction>(1);
  return 0;
}

int GameAppLoad::TOLUA_SetStarted(lua_State*) {
  GameGlobal::IsAppStarted = Get<bool>(1);
  if (mInstance) FWDebugUtil::Log("AppLoad start time : {0}ms", mInstance->ElapsedMilliseconds());
  return 0;
}

// Gives scripts the application's scene object, not the boot object.
int GameAppLoad::TOLUA_GetInstance(lua_State*) { return Put(GameApp::GetGameObject()); }

int GameAppLoad::PoolManager_LoadData(lua_State*) { return Put(GameObjectPool_LoadData()); }

}  // namespace zambro
