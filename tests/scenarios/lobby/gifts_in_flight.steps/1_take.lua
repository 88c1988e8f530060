-- The gems of the daily gift and of a video are the player's as soon as they are given: the app that goes away
-- while they still fly to the counter keeps them, and the gift stays taken.
local DAILY_GIFT, AD_GEMS = 503, 504 -- rows of the table "define"
local function define(id) return tonumber(lua_mb.Get("define")[id].value) end

Drive.load_ad()
Drive.open_lobby()
local gems = Save.gems()
Drive.click("BONUS")
Drive.click("FREEADS")
Drive.watch_ad(true)
Drive.frames(5) -- The bursts still hover where they came from.
Drive.remember({ gems = gems + define(DAILY_GIFT) + define(AD_GEMS) })
expect.no_errors()
