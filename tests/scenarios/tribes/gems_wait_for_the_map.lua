-- A complete island's gem still waiting in its bubble is collected where the player sees its note: while the
-- player is on another page, or in a game, it waits, and once the map shows again its note says what it gave as
-- its gems are paid. Before, it was paid unseen, and the counter of the page on screen jumped. The map that comes
-- after the game is still the complete island's, under its banner, until the gem is collected.
local FIRST = 110
local gems = Save.gems()
local last = Drive.finish_island(FIRST)
local owed = lua_mb.Get("build_list")[last.id + last.top].BonusGem

local function counter()
  local shown = Drive.widget("DrawControl/TopRight/BUTTON/TEXT")
  return shown and shown.text
end

Drive.frames(30)
Drive.go_to_page(1)
Drive.seconds(6)
expect.same({ Save.gems(), counter() }, { gems, Text.number(gems) })
Drive.open_board()
Drive.seconds(3)
Drive.leave_board()
Drive.await(function() return Drive.page() == 1 end, 5)
Drive.seconds(1)
expect.same({ Save.gems(), counter() }, { gems, Text.number(gems) })

Drive.go_to_page(2)
Drive.await(function()
  local note = Drive.find("GemsWon/Card/TEXT")
  return note and note:GO_GetFontString().text == Text.get("text_tribe.GemsWon", owed)
end, 3)
local banner = Drive.widget("/IslandDone/TEXT")
expect.same({ Save.gems(), Drive.shows_island(FIRST), banner and banner.text },
  { gems + owed, true, Text.get("text_tribe.Complete") })
Drive.await(function() return Drive.shows_island(FIRST + 10) end, 10)
expect.no_errors()
