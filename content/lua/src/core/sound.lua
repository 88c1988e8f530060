-- Sounds and music, by the ids of the table sound_list.

local MUSIC = 101

_G.Sound = { CLICK = 660, REWARD = 523, LEVEL_UP = 552 }

local music

function Sound.play(id) Venrik.Game_PlaySound(id) end

-- From its beginning. While music is switched off, the host keeps the request for later.
function Sound.start_music()
  if music then Venrik.Game_StopMusic(music) end
  music = Venrik.Game_PlayMusic(MUSIC, true)
end

-- Wires a pop-up's `ui.sound_switches`, and returns the function that makes them show the settings.
function Sound.wire_switches(frame)
  local switches = {
    sound = { get = Venrik.Game_GetSoundEnable, set = Venrik.Game_SetSoundEnable },
    music = { get = Venrik.Game_GetMusicEnable, set = Venrik.Game_SetMusicEnable },
  }
  local function refresh()
    for name, switch in pairs(switches) do
      UI.find(frame, "Sheet/Switches/" .. name .. "/Body/Off").GO_active = not switch.get()
    end
  end
  for name, switch in pairs(switches) do
    UI.on_click(frame, "Sheet/Switches/" .. name, function()
      switch.set(not switch.get())
      refresh()
    end)
  end
  return refresh
end
