#include "services/script_api/game_functions.h"

#include "scripting/binding/registration.h"
#include "services/analytics/analytics.h"

namespace zambro {

void LuaToGameFunc::Register(lua_State*) {
  const auto scope = RgsM(libName);
  RegisterModuleFunctions();
  RegisterFileFunctions();
  RegisterLocaleFunctions();
  RegisterSceneFunctions();
  RegisterTimerFunctions();
  GoogleFirebaseMgr::RegisterFunctions();
  LuaToLoadAsset::RegisterFunctions();
  LuaToLogger::RegisterFunctions();
  LuaToPlaySound::RegisterFunctions();
}

}  // namespace zambro
