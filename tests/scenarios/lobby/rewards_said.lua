-- What the player has and gets is said in words: the best score on the stage, the lucky chest's booster on the
-- chest, a purchase by its name in the store's receipt, in the player's language, and the end of adverts, once
-- bought, as owned, which is not sold again.
local BOOSTERS = { "BlowingBrick", "CleanColor", "WrenchBoard" }

LocalSave.SyncLoadDataStream(cjson.encode({ BestScore = 12345 }))
Drive.load_ad()
Drive.open_lobby()
Drive.seconds(0.5)
expect.same(Drive.find("1Char/DrawControl/Middle/Best/TEXT"):GO_GetFontString().text, "12,345")

Drive.click("Button_0/child/child/Button")
Drive.await(function() return Drive.page() == 0 end)
Drive.drag(0.5, 0.3, 0.5, 0.78, 8)
Drive.seconds(1)
local before = {}
for _, booster in ipairs(BOOSTERS) do before[booster] = Save.boosters(booster) end
Drive.click("cost-pack-12000/WATCH")
Drive.watch_ad(true)
local won
for _, booster in ipairs(BOOSTERS) do
  if Save.boosters(booster) == before[booster] + 1 then won = booster end
end
assert(won, "the chest gave no booster")
local line = Drive.find("cost-pack-12000/TEXT"):GO_GetFontString()
expect.same(line.text, Text.get("text_ui.ChestWon", 1, Text.get("text_ui.Booster" .. won)))
Drive.seconds(5)
expect.same(line.text, Text.get("text_app.ShopUI-Chest2Desc"))

Drive.desktop_services()
Drive.logs()
Drive.click("gems_1")
Drive.await_event("IAP_RST_OK", 5)
expect.logged("Desktop notice: Purchase complete: You got 100 gems, at no charge.")
Text.set_language("zh_cn")
Drive.click("gems_2")
Drive.await_event("IAP_RST_OK", 5)
expect.logged("Desktop notice: 购买成功: 550 宝石已到账，无需付费。")

local function buys()
  return Drive.count(Drive.native_calls(), function(call) return call[1] == "cmd_google" and call[2] == "buy" end)
end
Drive.click("no_ads")
Drive.await_event("IAP_RST_OK", 5)
local price = Drive.find("no_ads/COST/X"):GO_GetFontString()
expect.same(price.text, "已拥有")
Text.set_language("en_us")
expect.same(price.text, "Owned")
buys()
Drive.click("no_ads")
Drive.seconds(1)
expect.same(buys(), 0)
