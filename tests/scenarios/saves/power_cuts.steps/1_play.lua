-- What the player has saved before the power cuts: an unfinished game, gems, settings and preferences.
Drive.start_game()
for _ = 1, 3 do Drive.play() end
Drive.leave_board()
Save.add_gems(5)
Venrik.Game_SetSoundVolume(0.5)
Engine.PlayerPrefs.SetString("disk", "sound")
expect.no_errors()

local data = Venrik.CONST.dataPath
local kept = data .. "../work/kept/"
for name in pairs(Drive.data_files()) do
  local from = assert(io.open(data .. name, "rb"))
  assert(Venrik.VerifyFileDir(kept .. name))
  local to = assert(io.open(kept .. name, "wb"))
  to:write(from:read("*a"))
  from:close()
  to:close()
end
Drive.remember({ cut = 0, files = Drive.data_files(), gems = Save.gems() })
