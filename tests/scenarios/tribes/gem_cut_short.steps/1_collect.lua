-- The game ends while a collected gem's gems are still flying into its note.
local first = Tribes.buildings(110)[1].id
Tribes.progress(110)[tostring(first)] = 1001
Save.write()
Drive.open_lobby()
Drive.go_to_page(2)
Drive.seconds(0.5)
local owed = Save.gems() + lua_mb.Get("build_list")[first + 1].BonusGem
Drive.click("BonusGemCtrl/" .. first .. "/Bubble/Gem")
Drive.seconds(0.5)
assert(Drive.find("GemsWon/Card/TEXT"), "the gem's note does not show")
Drive.remember({ gems = owed, building = first })
Drive.kill()
