// Scenes, the screen fade and the boot.

#include "board_view/scenery/front_end_root.h"
#include "core/app/game_app_load.h"
#include "core/app/scene_load.h"
#include "platform/render/screen_fade.h"
#include "scripting/script_api.h"
#include "services/script_api/game_functions.h"
#include "ui/frames/frame_registry.h"

namespace zambro {
namespace {

// Scripts can't choose this value: StartAlphaFade passes it on every call.
constexpr float kFadeSeconds = 0.2f;

int TOLUA_LoadScene(lua_State*) {
  // Set before Load, so that the load starts with the new value in place. When argument 3 is left
  // out, the current value is written back unchanged.
  GlueScreen::glue_conf_s = GetOr(3, GlueScreen::glue_conf_s);
  SceneLoad::Load(Get<std::string>(1), Get<bool>(2));
  return 0;
}

int TOLUA_GetProgress(lua_State*) { return Put(SceneLoad::progress()); }

int TOLUA_IsLoading(lua_State*) { return Put(SceneLoad::mIsLoadScene); }

int TOLUA_Preload(lua_State*) {
  SceneLoad::Preload(Get<std::string>(1));
  return 0;
}

int TOLUA_StartAlphaFade(lua_State*) {
  // Argument 4 is optional; without it Start receives an empty callback.
  const Callback<> onEnd = IsArg(4) ? MakeDelegateV<>(Get<LuaFunction>(4)) : nullptr;
  // The fixed duration is slotted in before the script's third argument, so a script call with (a,
  // b, c) becomes Start(a, b, 0.2, c, onEnd).
  screen_fade::Start(Get<float>(1), Get<float>(2), kFadeSeconds, Get<float>(3), onEnd);
  return 0;
}

int TOLUA_FlushGold(lua_State*) {
  M5UI2DParent::CallOnEvent("ZAMBRO_FLUSH_GOLD");
  return 0;
}

}  // namespace

// Names with the AppLoad_ or PoolManager_ prefix are bound straight to GameAppLoad's own
// functions, so their arguments and results are defined there. The other names go to the wrappers
// above, which unpack the script's arguments first.
void LuaToGameFunc::RegisterSceneFunctions() {
  FunctionX("LoadScene", TOLUA_LoadScene);
  FunctionX("SceneLoad_GetProgress", TOLUA_GetProgress);
  FunctionX("SceneLoad_IsLoading", TOLUA_IsLoading);
  FunctionX("SceneLoad_Preload", TOLUA_Preload);
  FunctionX("CameraFade_StartAlphaFade", TOLUA_StartAlphaFade);
  FunctionX("FlushGold", TOLUA_FlushGold);
  FunctionX("AppLoad_PostRequest", GameAppLoad::TOLUA_PostRequest);
  FunctionX("AppLoad_WaitRequest", GameAppLoad::TOLUA_WaitRequest);
  FunctionX("AppLoad_SetTicker", GameAppLoad::TOLUA_SetLoadTicker);
  FunctionX("AppLoad_SetStarted", GameAppLoad::TOLUA_SetStarted);
  FunctionX("AppLoad_GetInstance", GameAppLoad::TOLUA_GetInstance);
  FunctionX("PoolManager_LoadData", GameAppLoad::PoolManager_LoadData);
}

}  // namespace zambro
