-- What the player has and gets is said in words: the best score on the stage, in the same word as the board's, the
-- gems of the daily gift and of a video on what gave them, the wheel's prize with its count, the lucky chest's
-- booster on the chest, a purchase by its name in the store's receipt, in the player's language, and the end of
-- adverts, once bought, as owned on a muted tag, which is not sold again.
local BOOSTERS = { "BlowingBrick", "CleanColor", "WrenchBoard" }
local DAILY_GIFT, AD_GEMS = 503, 504 -- rows of the table "define"

local function define(id) return tonumber(lua_mb.Get("define")[id].value) end
local function text_of(path) return Drive.find(path):GO_GetFontString().text end

local function widget(pattern)
  for _, shown in ipairs(Drive.widgets()) do
    if shown.path:find(pattern) then return shown end
  end
end

for _, zone in ipairs({ "en_us", "zh_cn" }) do
  Text.set_language(zone)
  expect.contains(Text.get("text_ui.Best", 261), Text.get("text_app.GameUI-BestScore") .. " 261")
end
Text.set_language("en_us")

LocalSave.SyncLoadDataStream(cjson.encode({ BestScore = 12345 }))
Drive.load_ad()
Drive.open_lobby()
Drive.seconds(0.5)
expect.same(text_of("1Char/DrawControl/Middle/Best/TEXT"), "12,345")

-- The gifts' captions say the gems as they land, for a while, then go back to their clocks.
Drive.click("BONUS")
Drive.seconds(2.5)
expect.same(text_of("BONUS/Body/Caption"), Text.get("text_ui.GemsWon", define(DAILY_GIFT)))
Drive.click("FREEADS")
Drive.watch_ad(true)
Drive.seconds(2.5)
expect.same(text_of("FREEADS/Body/Caption"), Text.get("text_ui.GemsWon", define(AD_GEMS)))
Drive.seconds(5)
assert(text_of("BONUS/Body/Caption"):find("^%d%d:%d%d:%d%d$"), "the daily gift's caption kept its gems")
assert(text_of("FREEADS/Body/Caption"):find("^%d%d:%d%d$"), "the free gems' caption kept its gems")

-- The wheel's prize and its count stand on a plate in the wheel's middle, which hides the slots' counts.
Drive.click("LUCKYSPIN")
Drive.seconds(0.5)
Drive.click("Sheet/Stop")
Drive.await_event("ZAMBRO_LUCKYSPIN_GAINITEM", 12)
Drive.seconds(1)
local plate = widget("/Reward/Plate$")
assert(plate, "the prize has no plate")
local count, picture = widget("/Reward/TEXT$"), widget("/Reward/GOLD$")
local centre_x, centre_y = (plate.rect.left + plate.rect.right) / 2, (plate.rect.bottom + plate.rect.top) / 2
-- The plate's face has a radius of 120 of its 256 units.
local radius = (plate.rect.right - plate.rect.left) * 120 / 256
local function on_plate(rect)
  for _, x in ipairs({ rect.left, rect.right }) do
    for _, y in ipairs({ rect.bottom, rect.top }) do
      if (x - centre_x) ^ 2 + (y - centre_y) ^ 2 > radius ^ 2 then return false end
    end
  end
  return true
end
assert(on_plate(count.rect), "the prize's count leaves its plate")
assert(count.rect.top <= (picture.rect.bottom + picture.rect.top) / 2, "the prize's count is not under its picture")
for slot = 1, 8 do
  local label = widget("/coinItem%-" .. slot .. "/TEXT$")
  local x, y = (label.rect.left + label.rect.right) / 2, (label.rect.bottom + label.rect.top) / 2
  assert((x - centre_x) ^ 2 + (y - centre_y) ^ 2 < radius ^ 2, "the count of slot " .. slot .. " shows past the plate")
end
Drive.click("Sheet/Close")
Drive.await_event("ZAMBRO_LUCKYSPIN_ONEMORE", 3)
Drive.click("Sheet/Close")
Drive.await(function() return not UI.is_open("LuckySpin") end)

Drive.click("Button_0/child/child/Button")
Drive.await(function() return Drive.page() == 0 end)
Drive.drag(0.5, 0.3, 0.5, 0.78, 8)
Drive.seconds(1)
local before = {}
for _, booster in ipairs(BOOSTERS) do before[booster] = Save.boosters(booster) end
Drive.load_ad()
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
expect.logged("Desktop notice: 购买成功: 已获得550 宝石，无需付费。")

local function buys()
  return Drive.count(Drive.native_calls(), function(call) return call[1] == "cmd_google" and call[2] == "buy" end)
end
Drive.click("no_ads")
Drive.await_event("IAP_RST_OK", 5)
local price = Drive.find("no_ads/COST/X"):GO_GetFontString()
expect.same(price.text, "已拥有")
Text.set_language("en_us")
expect.same(price.text, "Owned")
expect.same(widget("/no_ads/COST$").sprite, "tag_owned")
buys()
Drive.click("no_ads")
Drive.seconds(1)
expect.same(buys(), 0)
