-- The next start grants it and deletes its entry. Then another is granted, and the power fails before its entry
-- is deleted.
local GEMS_2 = 550
Drive.await(function() return UI.is_open("Title") end)
local gems = Drive.recall()
expect.same(Save.gems(), gems + GEMS_2)
Drive.events()
Venrik.CheckBill()
expect.same(Drive.events(), {})

Venrik.DeleteBill = Drive.kill -- luacheck: ignore 122
Drive.native("buy_rst gems_1 order-8 1 a receipt")
error("the power did not fail")
