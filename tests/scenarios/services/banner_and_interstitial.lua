-- A banner and an interstitial from the request to the close, as the script's callback and the events see them.
local BANNER, INTERS, REWARDED = 0, 1, 2
local FREE, LOADING, READY, PLAYING = 0, 1, 2, 3
local statuses = {}
local function taken_statuses()
  Drive.frames()
  local taken = statuses
  statuses = {}
  return taken
end
Venrik.AdMobInstall(function(...) statuses[#statuses + 1] = { ... } end)
Venrik.AdMobReset("app", "banner", "interstitial", "video", 0)
taken_statuses()
Drive.native_calls()

-- A banner shows as soon as it has loaded, and only once until it has closed or failed.
Venrik.AdMobRequestBanner()
Drive.native("admob_banner onAdLoaded")
Drive.native("admob_banner onAdLoaded")
Venrik.AdMobShowBanner()
expect.same(Drive.native_calls(),
  { { "cmd_google", "npa", "" }, { "AdmobRequestBanner", "banner", 0 }, { "AdmobShowBanner" } })
expect.same(taken_statuses(), { { BANNER, READY, 0 } })
Drive.events()
Drive.native("admob_banner onAdLeftApplication")
expect.same(Drive.events(), { { "ADMOB_BANNER_ADCLICK" } })

-- The script's close leaves the banner counted as shown; only the native part's close ends it.
Venrik.AdMobCloseBanner()
Venrik.AdMobShowBanner()
expect.same(Drive.native_calls(), { { "AdmobCloseBanner" } })
Drive.native("admob_banner onAdClosed")
expect.same(Drive.native_calls(), { { "AdmobCloseBanner" } })
expect.same(taken_statuses(), { { BANNER, FREE, 0 } })
Venrik.AdMobShowBanner()
Drive.native("admob_banner onAdFailedToLoad 3 no fill")
Venrik.AdMobShowBanner()
expect.same(Drive.native_calls(), { { "AdmobShowBanner" }, { "AdmobShowBanner" } })

-- A status set and reported back within one frame is not reported; a reward's amount goes with every report.
Drive.native("admob_reward onRewarded coins 5")
Venrik.AdMobSetStatus(INTERS, LOADING)
Venrik.AdMobRequestInterstitial()
Drive.native("admob_inters onAdLoaded")
expect.same(taken_statuses(), { { INTERS, READY, 5 } })
Venrik.AdMobSetStatus(INTERS, PLAYING)
Venrik.AdMobShowInterstitial()
expect.same(taken_statuses(), { { INTERS, PLAYING, 5 } })
Drive.events()
Drive.native("admob_inters onAdLeftApplication")
Drive.native("admob_inters onAdClosed")
expect.same(Drive.events(), { { "ADMOB_INTERS_ADCLICK" }, { "SCENE_VIDEOMUSIC_VERBOSE" }, { "ADMOB_INTERS_CLOSED" } })
expect.same(taken_statuses(), { { INTERS, FREE, 5 } })
Drive.native("admob_inters onAdFailedToLoad timeout")
expect.same(taken_statuses(), {})

-- Several kinds report in kind order. Without a callback the changes are only noted.
Venrik.AdMobSetStatus(REWARDED, PLAYING)
Venrik.AdMobSetStatus(BANNER, LOADING)
expect.same(taken_statuses(), { { BANNER, LOADING, 5 }, { REWARDED, PLAYING, 5 } })
Venrik.AdMobInstall(nil)
Venrik.AdMobSetStatus(BANNER, PLAYING)
Drive.frames()
Venrik.AdMobInstall(function(...) statuses[#statuses + 1] = { ... } end)
Venrik.AdMobClearReward()
Venrik.AdMobSetStatus(INTERS, READY)
expect.same(taken_statuses(), { { INTERS, READY, 0 } })

expect.same(Drive.native_calls(), {
  { "cmd_google", "npa", "" }, { "AdmobRequestInters", "interstitial", 0 }, { "AdmobShowInters" } })
expect.logged("HandleFailedToReceiveAd event received with message: 3 no fill",
  "HandleInterstitialFailedToLoad event received with message: timeout")
