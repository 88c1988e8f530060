-- It is replayed until it is deleted. The scripts keep a purchase of something that they do not know.
local function replayed()
  Drive.events()
  Venrik.CheckBill()
  return Drive.events()
end
for _ = 1, 2 do expect.same(replayed(), { { "IAP_RST_RESTORE", "order-1", "trinket order-1 7 a receipt" } }) end
Venrik.DeleteBill("order-1")
expect.same(replayed(), {})
expect.logged("trinket")
