-- A player's saves, before anything goes wrong with the disk: a game in progress, gems, a setting, a preference
-- and a purchase.
Drive.save_some_of_everything()
Drive.native("buy_rst gems_1 order-1 1 a receipt")
Drive.await_event("IAP_RST_OK")
expect.no_errors()
