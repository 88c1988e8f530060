#include "services/script_api/game_functions.h"

#include "scripting/binding/registration.h"
#include "services/ads/ads.h"
#include "services/analytics/analytics.h"
#include "services/gm_link/tcp_client.h"
#include "services/http/http_queue.h"

namespace zambro {

void LuaToGameFunc::Register(lua_State*) {
  const auto scope = RgsM(libName);
  RegisterModuleFunctions();
  RegisterFileFunctions();
  RegisterLocaleFunctions();
  RegisterDeviceFunctions();
  RegisterSceneFunctions();
  RegisterTimerFunctions();
  GoogleFirebaseMgr::RegisterFunctions();
  LuaToGMConfig::RegisterFunctions();
  LuaToGoogleMobileAds::RegisterFunctions();
  LuaToHttpRequest::RegisterFunctions();
  LuaToLoadAsset::RegisterFunctions();
  LuaToLogger::RegisterFunctions();
  LuaToPlaySound::RegisterFunctions();
}

}  // namespace zambro
