-- The next launch has read the save by the end of its first scene load.
expect.same(LocalSave.GetUserHighScore(), 800)
expect.same(LocalSave.GetUserBrickCount(), 7)
expect.same({ Venrik.Game_GetMusicEnable(), Venrik.Game_GetSoundVolume() }, { false, 0.25 })
