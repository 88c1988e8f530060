// What each kind of reply from the native part brings about.

#include <algorithm>
#include <array>
#include <optional>

#include "core/app/game_global.h"
#include "core/logging/log.h"
#include "core/zq/gameware.h"
#include "platform/text/cut.h"
#include "services/ads/ads.h"
#include "services/native/plugin_bridge.h"
#include "services/native/social.h"
#include "ui/frames/frame_registry.h"

namespace zambro {
namespace {

using Ads = GoogleMobileAdsComponent;

void OnPurchaseFailed(std::string_view error) {
  FWDebugUtil::Log("IAP err:{0}", error);
  M5UI2DParent::CallOnEvent("IAP_RST_ERR", {error});
}

// The player has paid, so the scripts hear of it even when the journal cannot be written.
void OnPurchase(std::string_view record) {
  FWDebugUtil::Log("IAP rst:{0}", record);
  std::string id;
  try {
    id = zq_gameware::AddBill(record);
  } catch (const std::exception& error) {
    FWDebugUtil::Exception(error, "the purchase could not be put in the journal");
  }
  M5UI2DParent::CallOnEvent("IAP_RST_OK", {id, record});
}

void OnDeviceId(std::string_view id) {
  FWDebugUtil::Log("uuid rst:{0}", id);
  if (id != "null") {
    iap::device_id = id;
  } else if (iap::device_id.empty()) {
    return;
  }
  FWDebugUtil::Log("**** final device_id:[{0}]", iap::device_id);
}

void OnHead(std::string_view result) {
  FWDebugUtil::Log(result == "fail" ? "head fail!!!" : "head ok: {0}", result);
}

void OnConsentRegion(std::string_view isInside) {
  if (isInside == "1") {
    GameGlobal::IsEEA = 1;
    M5UI2DParent::CallOnEvent("ZAMBRO_FLUSH_EEA");
  }
  FWDebugUtil::Log("eea {0}", GameGlobal::IsEEA);
}

void OnShare(std::string_view result) {
  try {
    if (result == "2") Social::ShareLink();
  } catch (const std::exception& error) {
    FWDebugUtil::Exception(error, "the link could not be shared");
  }
  FWDebugUtil::Log("share_rst {0}", result);
}

// Each of these gives false for an event that it does not know, and drops one that lacks its details.

using Details = std::optional<std::string_view>;

bool OnBannerEvent(Ads& ads, std::string_view event, Details details) {
  if (event == "onAdLoaded") {
    ads.HandleAdLoaded();
  } else if (event == "onAdFailedToLoad") {
    if (details) ads.HandleAdFailedToLoad(*details);
  } else if (event == "onAdOpened") {
    Ads::HandleAdOpened();
  } else if (event == "onAdLeftApplication") {
    Ads::HandleAdLeftApplication();
  } else if (event == "onAdClosed") {
    Ads::CloseBanner();
    ads.HandleAdClosed();
  } else {
    return false;
  }
  return true;
}

bool OnInterstitialEvent(Ads& ads, std::string_view event, Details details) {
  if (event == "onAdLoaded") {
    ads.HandleInterstitialLoaded();
  } else if (event == "onAdFailedToLoad") {
    if (details) ads.HandleInterstitialFailedToLoad(*details);
  } else if (event == "onAdOpened") {
    Ads::HandleInterstitialOpened();
  } else if (event == "onAdLeftApplication") {
    Ads::HandleInterstitialLeftApplication();
  } else if (event == "onAdClosed") {
    ads.HandleInterstitialClosed();
  } else {
    return false;
  }
  return true;
}

bool OnRewardEvent(Ads& ads, std::string_view event, Details details) {
  const auto [first, second] = text::Cut(details.value_or(""), ' ');
  if (event == "onRewardedVideoAdLoaded") {
    ads.HandleRewardBasedVideoLoaded();
  } else if (event == "onRewardedVideoAdFailedToLoad") {
    if (details) ads.HandleRewardBasedVideoFailedToLoad(std::string(first).append(second.value_or("")));
  } else if (event == "onRewardedVideoAdOpened") {
    Ads::HandleRewardBasedVideoOpened();
  } else if (event == "onRewardedVideoAdLeftApplication") {
    Ads::HandleRewardBasedVideoLeftApplication();
  } else if (event == "onRewardedVideoAdClosed") {
    ads.HandleRewardBasedVideoClosed();
  } else if (event == "onRewardedVideoStarted") {
    Ads::HandleRewardBasedVideoStarted();
  } else if (event == "onRewardedVideoCompleted") {
    Ads::HandleRewardBasedVideoCompleted();
  } else if (event == "onRewarded") {
    if (second) ads.HandleRewardBasedVideoRewarded(first, *second);
  } else {
    return false;
  }
  return true;
}

// A kind with neither handler is known, and changes nothing.
struct ReplyKind {
  std::string_view name;
  void (*onPayload)(std::string_view) = nullptr;
  bool (*onAdEvent)(Ads&, std::string_view, Details) = nullptr;
};

constexpr auto kReplyKinds = std::to_array<ReplyKind>({{"prompt"},
                                                       {"buy_err", OnPurchaseFailed},
                                                       {"buy_rst", OnPurchase},
                                                       {"uuid", OnDeviceId},
                                                       {"lang"},
                                                       {"debug"},
                                                       {"head", OnHead},
                                                       {"eea", OnConsentRegion},
                                                       {"admob_banner", nullptr, OnBannerEvent},
                                                       {"admob_inters", nullptr, OnInterstitialEvent},
                                                       {"admob_reward", nullptr, OnRewardEvent},
                                                       {"share_rst", OnShare}});

void DispatchToAds(const ReplyKind& kind, std::string_view payload) {
  const Ref<Ads> ads = GoogleAdMobMgr::FindAds();
  if (!ads) return FWDebugUtil::Log("{0} notfoundobj", kind.name);
  const auto [event, details] = text::Cut(payload, ' ');
  if (!kind.onAdEvent(*ads, event, details)) FWDebugUtil::Log("{0} unknown {1}", kind.name, event);
}

}  // namespace

void iap::CallbackFromPlugin(std::string_view str) {
  const auto [name, payload] = text::Cut(str, ' ');
  if (name == "buy_restore") {
    FWDebugUtil::Log("IAP restore.");
    return M5UI2DParent::CallOnEvent("IAP_RST_RECOVER");
  }
  const auto kind = std::ranges::find(kReplyKinds, name, &ReplyKind::name);
  if (kind == kReplyKinds.end()) return FWDebugUtil::Log("unknown rst:{0}", str);
  if (!payload) return;
  if (kind->onPayload != nullptr) kind->onPayload(*payload);
  if (kind->onAdEvent != nullptr) DispatchToAds(*kind, *payload);
}

}  // namespace zambro
