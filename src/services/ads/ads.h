// The game's side of advertising. The native part shows the ads; this keeps a status for each kind and the
// last reward, and tells the scripts, which decide everything else.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/callback.h"
#include "platform/scene/component.h"

namespace zambro {

class GoogleMobileAdsComponent final : public Component {
  ZAMBRO_TYPE(GoogleMobileAdsComponent, Component)

 public:
  enum AdsType : int32_t { banner, inters, reward, max };
  // The host writes only `free` and `waitplay`. Scripts may write any number.
  enum StatusInt : int32_t { free, load, waitplay, play };
  // Gets the kind, its status and the reward's amount.
  using StatusIntDelegate = Callback<int32_t, int32_t, int32_t>;

  static constexpr int32_t admob_static = 1;

  // The object's component, which is added when it is missing.
  static Ref<GoogleMobileAdsComponent> CheckArg(SceneObject& object);

  // Starts the native ads with the ids below. `testMode` replaces only the application's id.
  void InitAds(int32_t testMode) const;
  void SetScriptFunc(StatusIntDelegate function) { onStatusChanged = std::move(function); }
  void ClearScriptFunc() { onStatusChanged = nullptr; }
  // Throws for a kind that does not exist.
  void SetStatus(int32_t kind, int32_t status) { nStatus.at(kind) = status; }
  // Until this is called, every rewarded video that closes announces the reward again.
  void ClearReward() { nDone = 0; }

  void RequestBanner() const;
  void RequestInterstitial() const;
  void RequestRewardBasedVideo() const;
  // Does nothing until the banner that was last shown has closed or failed.
  void ShowBanner();
  static void CloseBanner();
  static void ShowInterstitial();
  static void ShowRewardBasedVideo();

  // The native part's replies.

  void HandleAdLoaded();
  void HandleAdFailedToLoad(std::string_view msg);
  static void HandleAdOpened();
  void HandleAdClosed();
  static void HandleAdLeftApplication();

  void HandleInterstitialLoaded();
  void HandleInterstitialFailedToLoad(std::string_view msg);
  static void HandleInterstitialOpened();
  void HandleInterstitialClosed();
  static void HandleInterstitialLeftApplication();

  void HandleRewardBasedVideoLoaded();
  void HandleRewardBasedVideoFailedToLoad(std::string_view msg);
  static void HandleRewardBasedVideoOpened();
  static void HandleRewardBasedVideoStarted();
  void HandleRewardBasedVideoRewarded(std::string_view type, std::string_view amount);
  void HandleRewardBasedVideoClosed() const;
  static void HandleRewardBasedVideoCompleted();
  static void HandleRewardBasedVideoLeftApplication();

  std::string appId;
  std::string bannerId;
  std::string intersId;
  std::string rewardId;

 private:
  void OnFrame() override;

  StatusIntDelegate onStatusChanged;
  std::array<int32_t, max> nStatus{};
  std::array<int32_t, max> nSprite{};  // As last reported.
  int32_t nDone = 0;                   // The amount of the last reward.
  bool mShowingBanner = false;
};

// The ads component is added to its object when a script first asks for it.
class GoogleAdMobMgr final : public Component {
  ZAMBRO_TYPE(GoogleAdMobMgr, Component)

 public:
  static inline Ref<GoogleAdMobMgr> mInstance;

  static void Init();
  static Ref<SceneObject> GetGameObject();
  static Ref<GoogleMobileAdsComponent> FindAds();
};

class LuaToGoogleMobileAds {
 public:
  // Adds its functions to the main script module's open scope.
  static void RegisterFunctions();
};

}  // namespace zambro
