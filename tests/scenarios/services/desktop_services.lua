-- With the desktop's own services switched on, an advert and a purchase go through without help.
Drive.desktop_services()
local REWARDED, READY = 2, 2
local statuses = {}
Venrik.AdMobInstall(function(kind, status) statuses[#statuses + 1] = { kind, status } end)
Venrik.AdMobReset("app", "banner", "interstitial", "video", 0)
Venrik.AdMobRequestRewardBasedVideo()
Drive.await(function() return #statuses > 0 end, 2)
expect.same(statuses, { { REWARDED, READY } })

Drive.events()
Venrik.AdMobShowRewardBasedVideo()
Drive.await_event("ADMOB_REWARD_GET", 5)
Venrik.AdMobClearReward()

-- The sample's scripts know no such item, so they leave it to the journal.
Venrik.BuyItem("gem_pack")
local id, record = Drive.await_event("IAP_RST_OK", 5)
expect.same({ record:match("^(%S+) (%S+) %d+ desktop$") }, { "gem_pack", id })
Venrik.CheckBill()
expect.same({ Drive.await_event("IAP_RST_RESTORE") }, { id, record })
Venrik.DeleteBill(id)

expect.logged("Desktop notice: Rewarded video", "Desktop notice: Purchase complete", "of gem_pack gives nothing")
expect.same(Drive.native_calls()[1], { "init_google", "iap_apple", "CallbackFromPlugin" })
