-- The purchase is granted only once, and its entry is deleted at the next start. One that the store reports
-- without keeping it is granted all the same.
local GEMS_1, GEMS_2 = 100, 550
Drive.await(function() return UI.is_open("Title") end)
local gems = Drive.recall()
expect.same(Save.gems(), gems + GEMS_2 + GEMS_1)
Drive.events()
Venrik.CheckBill()
expect.same(Drive.events(), {})
expect.same(cjson.decode((select(2, LocalSave.GetQuillonSave()))).Granted, {})

Drive.native("buy_rst gems_1 unkept")
expect.same(Save.gems(), gems + GEMS_2 + 2 * GEMS_1)
expect.no_errors()
