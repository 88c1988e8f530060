-- An island is complete with its last gem still in its bubble, and the player leaves the map at once and closes
-- the game while the gem waits for it.
local FIRST = 110
local last = Drive.finish_island(FIRST)
Drive.frames(30)
Drive.go_to_page(1)
Drive.seconds(4)
expect.same(Tribes.progress(FIRST)[tostring(last.id)], 1000 + last.top)
Drive.remember({ gems = Save.gems(), owed = lua_mb.Get("build_list")[last.id + last.top].BonusGem })
Drive.kill()
