-- The store reports a purchase, and the power fails before it is delivered.
Drive.native_calls()
Venrik.BuyItem("trinket")
expect.same(Drive.native_calls(), { { "cmd_google", "buy", "trinket 0 0" } })
Drive.native("buy_rst trinket order-1 7 a receipt")
expect.same({ Drive.await_event("IAP_RST_OK") }, { "order-1", "trinket order-1 7 a receipt" })
Drive.kill()
