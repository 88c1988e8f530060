-- The player collects an island's last gem as the island is complete, and leaves for a game while its note still
-- shows: the island hands over to the next while no map is there. The map that comes after the game is the next
-- island's, and so are its title and its Build button, which is not muted: there is something to build on it.
local FIRST, SECOND = 110, 120
local last = Drive.finish_island(FIRST)
Drive.click("BonusGemCtrl/" .. last.id .. "/Bubble/Gem")
Drive.await(function() return Drive.find("GemsWon/Card/TEXT") ~= nil end, 2)
Drive.go_to_page(1)
Drive.open_board()
Drive.seconds(6)
Drive.leave_board()
Drive.await(function() return Drive.page() == 1 end, 5)
Drive.go_to_page(2)
Drive.seconds(0.5)

local function shown(tail, field)
  local widget = Drive.widget(tail)
  return widget and widget[field]
end
local position = 0
for id in pairs(lua_mb.Get("tribe_list")) do
  position = position + 1
  if id == SECOND then break end
end
expect.same({ Drive.shows_island(SECOND), shown("/TITLE/TEXT", "text"), shown("/GotoBuild/Body", "sprite") },
  { true, ("%d.%s"):format(position, Text.get("text_app.IslandTitle" .. position)), "button_green" })
expect.no_errors()
