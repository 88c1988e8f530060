-- Started again, the gem still waits while the player is on another page. The map that comes is the complete
-- island's, under its banner, until the gem is collected with its note, and then the next island's: the map does
-- not move on with the gem left behind.
local FIRST, SECOND = 110, 120
local before = Drive.recall()
Drive.open_lobby()
Drive.seconds(2)
expect.same(Save.gems(), before.gems)

Drive.go_to_page(2)
Drive.seconds(0.2)
local banner = Drive.widget("/IslandDone/TEXT")
expect.same({ Drive.shows_island(FIRST), banner and banner.text }, { true, Text.get("text_tribe.Complete") })
Drive.await(function()
  local note = Drive.find("GemsWon/Card/TEXT")
  return note and note:GO_GetFontString().text == Text.get("text_tribe.GemsWon", before.owed)
end, 3)
expect.same(Save.gems(), before.gems + before.owed)
Drive.await(function() return Drive.shows_island(SECOND) end, 10)
for building, value in pairs(Tribes.progress(FIRST)) do
  assert(value < 1000, ("the gem of %s still waits on the island before"):format(building))
end
expect.no_errors()
