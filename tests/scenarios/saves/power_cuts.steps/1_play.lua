-- What the player has saved before the power cuts: an unfinished game, gems, settings and preferences.
Drive.start_game()
for _ = 1, 3 do Drive.play() end
Drive.leave_board()
Save.add_gems(5)
Venrik.Game_SetSoundVolume(0.5)
Engine.PlayerPrefs.SetString("disk", "sound")
expect.no_errors()

Drive.keep_files()
Drive.remember({ cut = 0, gems = Save.gems() })
