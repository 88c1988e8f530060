-- A player's saves of every kind, and a purchase that the store reported just as the game ended. Each later run
-- starts on these files with one of them damaged.
Drive.start_game()
local board
for _ = 1, 3 do board = Drive.play() end
Drive.leave_board()
Save.add_gems(5)
Venrik.Game_SetSoundVolume(0.5)
Engine.PlayerPrefs.SetString("disk", "sound")
expect.same(Drive.journal("gems_1 order-7 1 a receipt"), "order-7")
expect.no_errors()

-- The files as they are now, for each run to start from.
Drive.keep_files()
Drive.remember({ row = 0, cells = board.cells, gems = Save.gems(), best = LocalSave.GetUserHighScore() })
