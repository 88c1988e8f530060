-- What the player did once the disk was mended is all there.
local saved = Drive.recall()
expect.same(Save.gems(), saved.gems)
expect.same({ Venrik.Game_GetSoundVolume(), Engine.PlayerPrefs.GetString("disk") }, { 0.25, "mended" })
expect.same(Drive.start_game().cells, saved.cells)
expect.no_errors()
