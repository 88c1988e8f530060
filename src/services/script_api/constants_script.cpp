#include <nlohmann/json.hpp>

#include "core/app/game_define.h"
#include "core/app/game_global.h"
#include "core/logging/log.h"
#include "platform/device/system.h"
#include "platform/render/screen.h"
#include "resources/store/asset_bundle_uri.h"
#include "resources/updater/game_app_vers.h"
#include "scripting/script_api.h"
#include "services/native/plugin_bridge.h"
#include "services/script_api/constants.h"
#include "tables/localization/localization.h"
#include "tables/rows/rows.h"

namespace zambro {
namespace {

constexpr int kGetter = 1;
constexpr int kSetter = 2;

// Pushes what the metatable of the first argument holds under the second.
bool PushMetatableEntry(lua_State* L) {
  lua_settop(L, 3);
  if (lua_getmetatable(L, 1) == 0) {
    FWDebugUtil::LogError("failed get Venrik metatable");
    return false;
  }
  lua_pushvalue(L, 2);
  lua_rawget(L, -2);
  return true;
}

// With these two in its metatable, a table serves properties: pairs of a getter and a setter.

int TOLUA_index(lua_State* L) {
  if (!PushMetatableEntry(L) || !IsTable(-1)) return PutNil();
  const int height = lua_gettop(L);
  lua_rawgeti(L, -1, kGetter);
  lua_pushvalue(L, 1);
  lua_call(L, 1, LUA_MULTRET);
  return lua_gettop(L) > height ? 1 : PutNil();
}

int TOLUA_newindex(lua_State* L) {
  if (!PushMetatableEntry(L)) return 0;
  if (!IsTable(-1)) {
    FWDebugUtil::LogError(IsNil(-1) ? "bad Venrik property name : {0}" : "write to Venrik constant : {0}",
                          Get<std::string>(2));
    return 0;
  }
  lua_rawgeti(L, -1, kSetter);
  for (int argument = 1; argument <= 3; ++argument) lua_pushvalue(L, argument);
  lua_call(L, 3, 0);
  return 0;
}

template <auto& Switch>
int TOLUA_Get(lua_State*) {
  return Put(Switch);
}

template <auto& Switch>
int TOLUA_Set(lua_State*) {
  Switch = Get<std::remove_reference_t<decltype(Switch)>>(1);
  return 0;
}

int TOLUA_GetIsEditor(lua_State*) { return Put(false); }

int TOLUA_SetL10nName(lua_State*) {
  if (const Ref<MBLocalization> texts = MBLocalization::GetInstance()) texts->RetryLoad(Get<std::string>(1));
  return 0;
}

int TOLUA_GetL10nIndex(lua_State*) {
  for (int i = 0; i < MBDataLangList::Count(); ++i) {
    if (MBDataLangList::Get(i)->Dir.Get() == Get<std::string_view>(1)) return Put(i);
  }
  return Put(0);
}

int TOLUA_GetPrivacyUrl(lua_State*) {
  if (!GameAppVers::mRouteCfg) return PutNil();
  const Json& route = GameAppVers::mRouteCfg->at(Get<std::string>(1));
  if (route.is_null()) return PutNil();
  return Put(route.is_string() ? route.get<std::string>() : route.dump());
}

int TOLUA_Getl18nForLocation(lua_State*) {
  if (IsChinese(device::Language())) return Put(iap::IsMainlandChina() ? "zh_cn" : "zh_tw");
  switch (device::Language()) {
    case SystemLanguage::French: return Put("fr_fr");
    case SystemLanguage::German: return Put("de_de");
    case SystemLanguage::Japanese: return Put("ja_jp");
    case SystemLanguage::Korean: return Put("ko_kr");
    case SystemLanguage::Portuguese: return Put("pt_pt");
    case SystemLanguage::Russian: return Put("ru_ru");
    case SystemLanguage::Spanish: return Put("es_es");
    default: return Put("en_us");
  }
}

template <class T>
void Constant(std::string_view name, const T& value) {
  Put(value);
  lua::RawSetField(CurrentState(), -2, name);
}

void WriteConstants() {
  Constant("dataPath", AssetBundleUri::mPersistentDataPath() + "/");
  Constant("platform", AssetBundleUri::m_app_platform);
  Constant("appSign", AssetBundleUri::m_app_sign);
  Constant("appMaker", AssetBundleUri::m_app_maker);
  Constant("ScreenWidth", screen::Width());
  Constant("ScreenHeight", screen::Height());
  Constant("ScreenDpi", FormatValue(screen::Dpi()));
  Constant("GameUseful", LuaToVenrik::GameUseful);
  Constant("deviceName", device::Name());
  Constant("deviceType", static_cast<int>(device::Type()));
  Constant("DeviceId", device::UniqueId());

  const device::Graphics graphics;
  Constant("GLID", graphics.deviceId);
  Constant("GLName", graphics.name);
  Constant("GLType", graphics.interfaceNumber);
  Constant("GLVendor", graphics.vendor);
  Constant("GLVendorID", graphics.vendorId);
  Constant("GLVersion", graphics.version);
  Constant("GLMemorySize", graphics.memoryMegabytes);
  Constant("GLMultiThreaded", graphics.isMultiThreaded);
  Constant("GLShaderLevel", graphics.shaderLevel);
  Constant("maxTextureSize", graphics.largestTextureSide);

  Constant("SystemSoftware", device::OperatingSystem());
  Constant("ProcessorCount", device::ProcessorCount());
  Constant("ProcessorFrequency", device::ProcessorMegahertz());
  Constant("ProcessorType", device::ProcessorType());
  Constant("MemorySize", device::SystemMemoryMegabytes());
}

}  // namespace

void LuaToVenrik::Register(lua_State*) {
  const auto scope = RgsM(libVenrik);
  FunctionX("__index", TOLUA_index);
  FunctionX("__newindex", TOLUA_newindex);
  FunctionX("GetNoADS", TOLUA_Get<GameGlobal::NoADS>);
  FunctionX("SetNoADS", TOLUA_Set<GameGlobal::NoADS>);
  FunctionX("GetIsEEA", TOLUA_Get<GameGlobal::IsEEA>);
  FunctionX("GetIsEditor", TOLUA_GetIsEditor);
  FunctionX("GetTestADS", TOLUA_Get<GameGlobal::TestADS>);
  FunctionX("SetTestADS", TOLUA_Set<GameGlobal::TestADS>);
  FunctionX("SetFPS", TOLUA_Set<GameGlobal::FPS>);
  FunctionX("GetFPS", TOLUA_Get<GameGlobal::FPS>);
  FunctionX("SetL10nName", TOLUA_SetL10nName);
  FunctionX("GetL10nIndex", TOLUA_GetL10nIndex);
  FunctionX("GetOptIP", TOLUA_Get<GameGlobal::OptIP>);
  FunctionX("SetOptIP", TOLUA_Set<GameGlobal::OptIP>);
  FunctionX("GetSwitchMusic", TOLUA_Get<GameGlobal::SwitchMusic>);
  FunctionX("SetSwitchMusic", TOLUA_Set<GameGlobal::SwitchMusic>);
  FunctionX("SetDragForce", TOLUA_Set<GameDefine::dragForce>);
  FunctionX("GetDragForce", TOLUA_Get<GameDefine::dragForce>);
  FunctionX("GetPrivacyUrl", TOLUA_GetPrivacyUrl);
  FunctionX("Getl18nForLocation", TOLUA_Getl18nForLocation);
  WriteConstants();
}

}  // namespace zambro
