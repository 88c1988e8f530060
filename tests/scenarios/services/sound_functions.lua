-- Sounds by id or by file, their handles, and the settings that scripts change.
Drive.frames(1)
Drive.sounds()

-- Only a number or a text names a sound.
expect.same({ Venrik.Game_PlaySound(), Venrik.Game_PlaySound({}), Venrik.Game_PlaySound(true),
  Venrik.Game_PlaySound(-1) }, { 0, 0, 0, 0 })
expect.same(Drive.sounds(), {})

local byId = Venrik.Game_PlaySound(538)
-- Once a frame at most.
expect.same(Venrik.Game_PlaySound(538), 0)
local byName = Venrik.Game_PlaySound("reward", 7)
expect.same(Drive.sounds(), { 538, 7 })
expect.differs(byName, byId)

Drive.frames(2)
expect.same({ Venrik.Game_IsSoundPlaying(byId), Venrik.Game_IsSoundPlaying(byName), Venrik.Game_IsSoundPlaying(0) },
  { true, true, false })
-- At once, without a fade.
Venrik.Game_StopSound(byId)
expect.same({ Venrik.Game_IsSoundPlaying(byId), Venrik.Game_IsSoundPlaying(byName) }, { false, true })

Venrik.Game_SetSoundVolume(0.25)
Venrik.Game_SetMusicVolume(0.5)
expect.same({ Venrik.Game_GetSoundVolume(), Venrik.Game_GetMusicVolume() }, { 0.25, 0.5 })

Venrik.Game_SetSoundEnable(false)
Venrik.Game_SetMusicEnable(false)
expect.same({ Venrik.Game_GetSoundEnable(), Venrik.Game_GetMusicEnable() }, { false, false })
Drive.frames(1)
expect.same(Venrik.Game_PlaySound(538), 0)
Venrik.Game_SetSoundEnable(true)
expect.differs(Venrik.Game_PlaySound(538), 0)

-- While music is switched off, nothing starts it, by id or by name.
Venrik.CONST.SetSwitchMusic(0)
expect.same({ Venrik.Game_PlayMusic(101, true), Venrik.Game_PlayMusic("reward", 1, false) }, { 0, 0 })
Venrik.CONST.SetSwitchMusic(1)
expect.differs(Venrik.Game_PlayMusic("reward", 1, false), 0)
expect.no_errors()
