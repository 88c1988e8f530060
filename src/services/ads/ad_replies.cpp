// What the native part's news of an ad brings about.

#include "core/logging/log.h"
#include "platform/text/strings.h"
#include "services/ads/ads.h"
#include "ui/frames/frame_registry.h"

namespace zambro {

// Unlike the other kinds, a banner is shown as soon as it has loaded. The installed script
// function hears of the new status from OnFrame, not from here.
void GoogleMobileAdsComponent::HandleAdLoaded() {
  FWDebugUtil::Log("HandleAdLoaded event received");
  nStatus[banner] = waitplay;
  ShowBanner();
}

void GoogleMobileAdsComponent::HandleAdFailedToLoad(std::string_view msg) {
  FWDebugUtil::Log("HandleFailedToReceiveAd event received with message: {0}", msg);
  // While this is set, ShowBanner returns at once, so a failure must clear it or a later banner
  // would not be shown.
  mShowingBanner = false;
  nStatus[banner] = free;
}

void GoogleMobileAdsComponent::HandleAdOpened() { FWDebugUtil::Log("HandleAdOpened event received"); }

void GoogleMobileAdsComponent::HandleAdClosed() {
  FWDebugUtil::Log("HandleAdClosed event received");
  // CloseBanner only asks the native part; the flag and the status change here, when its reply
  // arrives.
  mShowingBanner = false;
  nStatus[banner] = free;
}

void GoogleMobileAdsComponent::HandleAdLeftApplication() {
  FWDebugUtil::Log("HandleAdLeftApplication event received");
  M5UI2DParent::CallOnEvent("ADMOB_BANNER_ADCLICK");
}

void GoogleMobileAdsComponent::HandleInterstitialLoaded() {
  FWDebugUtil::Log("HandleInterstitialLoaded event received");
  // Nothing is shown here: a script has to call ShowInterstitial, which leaves the status as it
  // is.
  nStatus[inters] = waitplay;
}

void GoogleMobileAdsComponent::HandleInterstitialFailedToLoad(std::string_view msg) {
  FWDebugUtil::Log("HandleInterstitialFailedToLoad event received with message: {0}", msg);
  nStatus[inters] = free;
}

void GoogleMobileAdsComponent::HandleInterstitialOpened() {
  FWDebugUtil::Log("HandleInterstitialOpened event received");
}

void GoogleMobileAdsComponent::HandleInterstitialClosed() {
  FWDebugUtil::Log("HandleInterstitialClosed event received");
  M5UI2DParent::CallOnEvent("SCENE_VIDEOMUSIC_VERBOSE");
  M5UI2DParent::CallOnEvent("ADMOB_INTERS_CLOSED");
  // Set after the events, so a status that their handlers give this kind is overwritten.
  nStatus[inters] = free;
}

void GoogleMobileAdsComponent::HandleInterstitialLeftApplication() {
  FWDebugUtil::Log("HandleInterstitialLeftApplication event received");
  M5UI2DParent::CallOnEvent("ADMOB_INTERS_ADCLICK");
}

void GoogleMobileAdsComponent::HandleRewardBasedVideoLoaded() {
  FWDebugUtil::Log("HandleRewardBasedVideoLoaded event received");
  nStatus[reward] = waitplay;
}

void GoogleMobileAdsComponent::HandleRewardBasedVideoFailedToLoad(std::string_view msg) {
  FWDebugUtil::Log("HandleRewardBasedVideoFailedToLoad event received with message: {0}", msg);
  nStatus[reward] = free;
}

void GoogleMobileAdsComponent::HandleRewardBasedVideoOpened() {
  FWDebugUtil::Log("HandleRewardBasedVideoOpened event received");
}

void GoogleMobileAdsComponent::HandleRewardBasedVideoStarted() {
  FWDebugUtil::Log("HandleRewardBasedVideoStarted event received");
}

void GoogleMobileAdsComponent::HandleRewardBasedVideoRewarded(std::string_view type,
                                                              std::string_view amount) {
  FWDebugUtil::Log("HandleRewardBasedVideoRewarded event received for {0} {1}", type, amount);
  // The amount replaces the last one and is not added to it: 5 after 10 leaves 5, and text that is
  // no number leaves 10. OnFrame does not watch this value but passes it along with the next
  // status change.
  nDone = text::ParseInt(amount).value_or(nDone);
}

// Unlike the other kinds, this one keeps its status.
void GoogleMobileAdsComponent::HandleRewardBasedVideoClosed() const {
  FWDebugUtil::Log("HandleRewardBasedVideoClosed event received");
  M5UI2DParent::CallOnEvent("SCENE_VIDEOMUSIC_VERBOSE");
  // The reward has to be reported before the close. Without one, and with no earlier amount left,
  // `nDone` is 0 and only the first event is raised.
  if (nDone > 0) M5UI2DParent::CallOnEvent("ADMOB_REWARD_GET");
}

void GoogleMobileAdsComponent::HandleRewardBasedVideoCompleted() {
  // Completion grants nothing, as the amount comes from HandleRewardBasedVideoRewarded.
  FWDebugUtil::Log("HandleRewardBasedVideoCompleted event received");
}

void GoogleMobileAdsComponent::HandleRewardBasedVideoLeftApplication() {
  FWDebugUtil::Log("HandleRewardBasedVideoLeftApplication event received");
  M5UI2DParent::CallOnEvent("ADMOB_REWARD_ADCLICK");
}

}  // namespace zambro
