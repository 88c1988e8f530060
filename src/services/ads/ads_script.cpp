/*
 * Gives scripts their functions for the ads. AdMobInstall and AdMobReset add the ads component to
 * the manager's object when it is missing; the forwarded functions and AdMobSetStatus use it only
 * if it is there. All of these raise an error when the manager has not been created.
 */
#include <type_traits>

#include "scripting/script_api.h"
#include "services/ads/ads.h"

namespace zambro {
namespace {

using Ads = GoogleMobileAdsComponent;

SceneObject& RequireOwner() {
  const Ref<SceneObject> owner = GoogleAdMobMgr::GetGameObject();
  if (!owner) RaiseError("bad google admob mgr instance");
  return *owner;
}

int TOLUA_Install(lua_State*) {
  const Ref<Ads> ads = Ads::CheckArg(RequireOwner());
  // Cleared first, so that an argument that is no function removes the installed one.
  ads->ClearScriptFunc();
  if (IsType<LuaFunction>(1))
    ads->SetScriptFunc(MakeDelegateV<int32_t, int32_t, int32_t>(Get<LuaFunction>(1)));
  return 0;
}

int TOLUA_Reset(lua_State*) {
  const Ref<Ads> ads = Ads::CheckArg(RequireOwner());
  // The ids are stored first because InitAds sends `appId`, and the later requests read the
  // others.
  ads->appId = Get<std::string>(1);
  ads->bannerId = Get<std::string>(2);
  ads->intersId = Get<std::string>(3);
  ads->rewardId = Get<std::string>(4);
  ads->InitAds(Get<int32_t>(5));
  return 0;
}

// Does nothing until a script has installed or reset the ads.
template <auto kOperation>
int TOLUA_Forward(lua_State*) {
  const Ref<Ads> ads = RequireOwner().GetComponent<Ads>();
  if (!ads) return 0;
  // A member is called on the component; a static function needs no object, yet is also skipped
  // without one.
  if constexpr (std::is_member_function_pointer_v<decltype(kOperation)>) {
    ((*ads).*kOperation)();
  } else {
    kOperation();
  }
  return 0;
}

int TOLUA_SetStatus(lua_State*) {
  // OnFrame reports this change to the installed function just like one from the native part.
  if (const Ref<Ads> ads = RequireOwner().GetComponent<Ads>())
    ads->SetStatus(Get<int32_t>(1), Get<int32_t>(2));
  return 0;
}

int TOLUA_Static(lua_State*) {
  // Called only for its error when there is no manager.
  RequireOwner();
  return Put(Ads::admob_static);
}

}  // namespace

void LuaToGoogleMobileAds::RegisterFunctions() {
  FunctionX("AdMobInstall", TOLUA_Install);
  FunctionX("AdMobReset", TOLUA_Reset);
  FunctionX("AdMobRequestRewardBasedVideo", TOLUA_Forward<&Ads::RequestRewardBasedVideo>);
  FunctionX("AdMobRequestInterstitial", TOLUA_Forward<&Ads::RequestInterstitial>);
  FunctionX("AdMobRequestBanner", TOLUA_Forward<&Ads::RequestBanner>);
  FunctionX("AdMobCloseBanner", TOLUA_Forward<&Ads::CloseBanner>);
  FunctionX("AdMobShowRewardBasedVideo", TOLUA_Forward<&Ads::ShowRewardBasedVideo>);
  FunctionX("AdMobShowInterstitial", TOLUA_Forward<&Ads::ShowInterstitial>);
  FunctionX("AdMobShowBanner", TOLUA_Forward<&Ads::ShowBanner>);
  FunctionX("AdMobSetStatus", TOLUA_SetStatus);
  FunctionX("AdMobClearReward", TOLUA_Forward<&Ads::ClearReward>);
  FunctionX("AdMobGetInstance", Getter<GoogleAdMobMgr::GetGameObject>);
  FunctionX("AdMobStatic", TOLUA_Static);
}

}  // namespace zambro
