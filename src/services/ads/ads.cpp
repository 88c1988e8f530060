/*
 * Passes ad calls to the native part and reports status changes to the scripts. The three requests
 * share one function, which picks the game's own id or a sample id; the outcome arrives later
 * through the Handle functions, which write `nStatus`. OnFrame compares that with what it last
 * reported and calls the installed function for each difference.
 */
#include "services/ads/ads.h"

#include "core/app/game_global.h"
#include "core/logging/log.h"
#include "platform/device/activity.h"
#include "services/managers.h"
#include "services/native/plugin_bridge.h"

namespace zambro {
namespace {

// What the native part expects beside the application's id.
constexpr int32_t kInitMode = 3;

// What differs between the kinds, so that one Request serves them all. `requestLog` has to take
// the test mode, the id and `nonPersonalised` in that order.
struct AdUnit {
  std::string_view requestMethod;
  std::string_view requestLog;
  std::string_view sampleId;
};

// A build for a real ad network puts that network's sample ids here.
constexpr std::string_view kSampleAppId = "sample-app";
constexpr AdUnit kBanner{"AdmobRequestBanner", "admob testmode: {0}, bannerid: {1}, npa: {2}",
                         "sample-banner"};
constexpr AdUnit kInterstitial{"AdmobRequestInters", "admob testmode: {0}, intersid: {1}, npa: {2}",
                               "sample-interstitial"};
constexpr AdUnit kRewardedVideo{"AdmobRequestReward", "admob testmode: {0}, rewardid: {1}, npa: {2}",
                                "sample-rewarded"};

void Request(const AdUnit& unit, std::string_view ownId) {
  const int32_t testMode = GameGlobal::TestADS;
  // Asked again for each request, so a changed answer counts from the next one on. Any answer but
  // 1 sends 0.
  const int32_t nonPersonalised = iap::instance->do_cmd("npa", "") == 1 ? 1 : 0;
  // With TestADS at 1 a banner request sends sample-banner, with 0 it sends `bannerId`.
  const std::string id(testMode != 0 ? unit.sampleId : ownId);
  FWDebugUtil::Log(unit.requestLog, testMode, id, nonPersonalised);
  activity::Call(unit.requestMethod, {id, nonPersonalised});
}

}  // namespace

void GoogleAdMobMgr::Init() {
  if (!mInstance) mInstance = CreateManager<GoogleAdMobMgr>();
}

Ref<SceneObject> GoogleAdMobMgr::GetGameObject() { return mInstance ? &mInstance->Owner() : nullptr; }

Ref<GoogleMobileAdsComponent> GoogleAdMobMgr::FindAds() {
  return mInstance ? mInstance->GetComponent<GoogleMobileAdsComponent>() : nullptr;
}

Ref<GoogleMobileAdsComponent> GoogleMobileAdsComponent::CheckArg(SceneObject& object) {
  return object.GetOrAddComponent<GoogleMobileAdsComponent>();
}

void GoogleMobileAdsComponent::InitAds(int32_t testMode) const {
  FWDebugUtil::Log("ads appID: {0}, bannerID: {1}, intersID: {2}, rewardID: {3}, testMode: {4}", appId,
                   bannerId, intersId, rewardId, testMode);
  const std::string id(testMode != 0 ? kSampleAppId : appId);
  FWDebugUtil::Log("admob testmode: {0}, appid: {1}", testMode, id);
  activity::Call("AdmobInit", {id, kInitMode});
}

void GoogleMobileAdsComponent::RequestBanner() const { Request(kBanner, bannerId); }

void GoogleMobileAdsComponent::RequestInterstitial() const { Request(kInterstitial, intersId); }

void GoogleMobileAdsComponent::RequestRewardBasedVideo() const { Request(kRewardedVideo, rewardId); }

void GoogleMobileAdsComponent::ShowBanner() {
  if (mShowingBanner) return;
  activity::Call("AdmobShowBanner");
  // Set on asking, not on success; the closed and failed replies clear it.
  mShowingBanner = true;
}

void GoogleMobileAdsComponent::CloseBanner() { activity::Call("AdmobCloseBanner"); }

void GoogleMobileAdsComponent::ShowInterstitial() { activity::Call("AdmobShowInters"); }

void GoogleMobileAdsComponent::ShowRewardBasedVideo() { activity::Call("AdmobShowReward"); }

void GoogleMobileAdsComponent::OnFrame() {
  for (int32_t kind = 0; kind < max; ++kind) {
    // The new status is stored before the call, so a change is reported once. When it goes from 0
    // to 2, the exchange returns 0, which differs from 2. A status that changes and returns
    // between two frames goes unreported.
    if (std::exchange(nSprite[kind], nStatus[kind]) != nStatus[kind])
      onStatusChanged(kind, nStatus[kind], nDone);
  }
}

}  // namespace zambro
