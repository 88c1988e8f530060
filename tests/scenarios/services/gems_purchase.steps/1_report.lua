-- The store reports a purchase of gems, and the power fails before the scripts grant it.
Drive.remember(Save.gems())
Drive.native_calls()
Shop.buy("gems_2")
expect.same(Drive.native_calls(), { { "cmd_google", "buy", "gems_2 0 0" } })
Save.add_gems = Drive.kill
Drive.native("buy_rst gems_2 order-7 1 a receipt")
error("the power did not fail")
