// The system's language, and localised texts and files.

#include <string_view>

#include "core/zq/gameware.h"
#include "platform/device/system.h"
#include "scripting/script_api.h"
#include "services/script_api/game_functions.h"
#include "tables/localization/localization.h"

namespace zambro {
namespace {

int TOLUA_LoadLangFile(lua_State* L) {
  return MBLocalization::LoadLuaTextFile(L, Get<std::string_view>(1)) ? 1 : 0;
}

int TOLUA_MakeLangAssetUri(lua_State*) {
  return IsType<std::string_view>(1) ? Put(MBLocalization::MakeLangAssetUri(Get<std::string_view>(1)))
                                     : PutNil();
}

int TOLUA_GetLang(lua_State*) { return Put(zq_gameware::GetCurLang()); }

int TOLUA_IsCN(lua_State*) { return Put(IsChinese(device::Language())); }

int TOLUA_IsJP(lua_State*) { return Put(device::Language() == SystemLanguage::Japanese); }

}  // namespace

void LuaToGameFunc::RegisterLocaleFunctions() {
  FunctionX("LoadLangFile", TOLUA_LoadLangFile);
  FunctionX("MakeLangAssetUri", TOLUA_MakeLangAssetUri);
  FunctionX("GetLang", TOLUA_GetLang);
  FunctionX("IsCN", TOLUA_IsCN);
  FunctionX("IsJP", TOLUA_IsJP);
}

}  // namespace zambro
