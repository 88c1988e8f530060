-- Progress reaches the disk when a script saves, and at no other time.
assert(LocalSave.SyncLoadDataStream('{"BestScore":800,"BrickCount":7}'))
LocalSave.DoGameSaveToJson('{"BlowingItem":5}')
assert(LocalSave.SyncLoadDataStream('{"BestScore":1}'))

-- Sound settings are written as they change.
Venrik.Game_SetMusicEnable(false)
Venrik.Game_SetSoundVolume(0.25)
