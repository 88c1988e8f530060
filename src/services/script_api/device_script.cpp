// The device, the social network and purchases.

#include "core/logging/log.h"
#include "core/zq/gameware.h"
#include "platform/device/activity.h"
#include "platform/device/files.h"
#include "platform/device/system.h"
#include "resources/store/asset_bundle_uri.h"
#include "scripting/script_api.h"
#include "services/native/plugin_bridge.h"
#include "services/native/social.h"
#include "services/script_api/game_functions.h"

namespace zambro {
namespace {

template <void (*kAction)()>
int Action(lua_State*) {
  kAction();
  return 0;
}

// A number, which is true to a script: it must compare it with 0.
int TOLUA_IsIOS(lua_State*) { return Put(0); }

int TOLUA_OpenUrl(lua_State*) {
  const auto address = Get<std::optional<std::string>>(1);
  if (!address) {
    FWDebugUtil::LogError("openUrl parameters error");
  } else if (!address->empty()) {
    device::OpenAddress(*address);
  }
  return 0;
}

int TOLUA_OpenGDPR(lua_State*) {
  activity::Call("ShowGDPR");
  return 0;
}

int TOLUA_SaveImg2Photo(lua_State*) {
  const auto path = Get<std::string>(1);
  if (path.empty()) RaiseError("bad file name ");
  if (!files::Exists(path)) return Put(false);
  AssetBundleUri::SaveImg2Gallery(path);
  return Put(true);
}

int TOLUA_BuyItem(lua_State*) {
  iap::instance->BuyItem(Get<std::string>(1));
  return 0;
}

int TOLUA_Restore(lua_State*) {
  iap::instance->Restore();
  return 0;
}

}  // namespace

void LuaToGameFunc::RegisterDeviceFunctions() {
  FunctionX("GetDeviceID", Getter<iap::GetDevToken>);
  FunctionX("GetIMEI", Getter<zq_gameware::DeviceIMEI>);
  FunctionX("IsIOS", TOLUA_IsIOS);
  FunctionX("OpenUrl", TOLUA_OpenUrl);
  FunctionX("OpenGDPR", TOLUA_OpenGDPR);
  FunctionX("Game_iOSSaveImg2Photo", TOLUA_SaveImg2Photo);
  FunctionX("FBLogin", Action<Social::LogIn>);
  FunctionX("MyShare", Action<Social::OpenShareChooser>);
  FunctionX("BuyItem", TOLUA_BuyItem);
  FunctionX("Restore", TOLUA_Restore);
  FunctionX("DeleteBill", Setter<zq_gameware::DeleteBill, 1>);
  FunctionX("CheckBill", Action<zq_gameware::CheckBill>);
}

}  // namespace zambro
