// The boot: one stage a frame, then the scripts' own loading for as long as their ticker asks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/lua/references.h"
#include "platform/routines/routine.h"

namespace zambro {

class GameAppLoad {
 public:
  // Null before and after the boot.
  static inline std::shared_ptr<GameAppLoad> mInstance;

  GameAppLoad();
  ~GameAppLoad();

  static void StartLoad();

  // Starts loading an asset, which then stays until the boot ends. Returns how many have been posted.
  int32_t PostRequest(const std::string& name);
  // Whether that many have arrived, in the order they were posted.
  bool WaitRequest(int32_t waitCount);

  // The second phase, which the scripts start: resident assets, pools, caches, touch input and sound.
  static bool GameObjectPool_LoadData();

  static int TOLUA_PostRequest(lua_State* L);
  static int TOLUA_WaitRequest(lua_State* L);
  static int TOLUA_SetLoadTicker(lua_State* L);
  static int TOLUA_SetStarted(lua_State* L);
  static int TOLUA_GetInstance(lua_State* L);
  static int PoolManager_LoadData(lua_State* L);

 private:
  struct RequestInfo;

  static Routine LoadRoutine(std::shared_ptr<GameAppLoad> boot);
  static void InitBasics();
  static void InitScripts();
  static void StartScripts();
  bool RunTicker() const;
  int32_t ElapsedMilliseconds() const;

  LuaFunction mTicker;
  std::vector<RequestInfo> mRequestsList;
  int32_t mRequestIndex = 0;
  int32_t mInitTick = 0;
};

}  // namespace zambro
