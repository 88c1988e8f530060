-- A rewarded ad from the request to the reward, which is announced until it is cleared.
local REWARDED, READY = 2, 2
local statuses = {}
Venrik.AdMobInstall(function(...) statuses[#statuses + 1] = { ... } end)
Drive.native_calls()
Venrik.AdMobReset("app", "banner", "interstitial", "video", 0)
Venrik.AdMobRequestRewardBasedVideo()
expect.same(Drive.native_calls(),
  { { "AdmobInit", "app", 3 }, { "cmd_google", "npa", "" }, { "AdmobRequestReward", "video", 0 } })

Drive.native("admob_reward onRewardedVideoAdLoaded")
Drive.frames(2)
expect.same(statuses, { { REWARDED, READY, 0 } })
Venrik.AdMobShowRewardBasedVideo()
expect.same(Drive.native_calls(), { { "AdmobShowReward" } })

local function events_of_closing()
  Drive.events()
  Drive.native("admob_reward onRewardedVideoAdClosed")
  return Drive.events()
end
Drive.native("admob_reward onRewarded gems 20")
for _ = 1, 2 do expect.same(events_of_closing(), { { "SCENE_VIDEOMUSIC_VERBOSE" }, { "ADMOB_REWARD_GET" } }) end
Venrik.AdMobClearReward()
Drive.native("admob_reward onRewarded 20")
expect.same(events_of_closing(), { { "SCENE_VIDEOMUSIC_VERBOSE" } })
expect.error("[SafeCall]", Venrik.AdMobSetStatus, 3, 0)
expect.no_errors()
