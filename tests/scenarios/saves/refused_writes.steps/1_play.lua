-- A player's saves, before anything goes wrong with the disk: a game in progress, gems, a setting, a preference
-- and a purchase.
Drive.start_game()
for _ = 1, 3 do Drive.play() end
Drive.leave_board()
Save.add_gems(5)
Venrik.Game_SetSoundVolume(0.5)
Engine.PlayerPrefs.SetString("disk", "sound")
Drive.native("buy_rst gems_1 order-1 1 a receipt")
Drive.await_event("IAP_RST_OK")
expect.no_errors()
