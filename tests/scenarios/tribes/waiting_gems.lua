-- options: --size 720x1280
-- The last building of an island goes up while another building's gem still waits in its bubble, and the player
-- collects neither: before the next island's map comes, both gems are collected, each with its note, so that
-- nothing is left waiting on an island the map has moved on from. Meanwhile the building list is that island's,
-- and the banner that says the island is complete stays in place of its title: that title does not come back.

local FIRST, SECOND = 110, 120
local rows = lua_mb.Get("build_list")
local early = Tribes.buildings(FIRST)[1]
local gems = Save.gems()
local last = Drive.finish_island(FIRST, function(progress) progress[tostring(early.id)] = 1000 + early.top end)
local owed = rows[last.id + last.top].BonusGem + rows[early.id + early.top].BonusGem

local function is_next_island() return Drive.shows_island(SECOND) end

-- While the gems are collected, the list of buildings is that of the island on screen, by name and by title.
local function expect_list_of(tribe)
  Drive.open_building_list()
  local title = Drive.find("Window/List/Top/Title")
  expect.same(title and title:GO_GetFontString().text, Text.get(lua_mb.Get("tribe_list")[tribe].Title))
  for row, building in ipairs(Tribes.buildings(tribe)) do
    local name = Drive.find(("Rows/Row%d/Name"):format(row))
    expect.same(name and name:GO_GetFontString().text, Tribes.name(building.id))
  end
  UI.close("TribeBuildList")
  Drive.await(function() return not UI.is_open("TribeBuildList") end, 2)
end

-- What stands at the top of the page: the banner's words, or the title's.
local function top_words()
  local words = Drive.widget("/IslandDone/TEXT") or Drive.widget("/TITLE/TEXT")
  return words and words.text
end
local complete, first_title = Text.get("text_tribe.Complete"), Text.get(lua_mb.Get("tribe_list")[FIRST].Title)

local said, looked, celebrated = {}, false, false
for _ = 1, 60 * 15 do
  Drive.frames(1)
  local label = Drive.find("GemsWon/Card/TEXT")
  if label then said[label:GO_GetFontString().text] = true end
  local words = top_words()
  celebrated = celebrated or words == complete
  if celebrated and words and words:find(first_title, 1, true) then
    error("the complete island's title came back before the next island")
  end
  if label and not looked then
    looked = true
    expect_list_of(FIRST)
  end
  if is_next_island() then break end
end
assert(looked, "no note showed before the next island")
assert(celebrated, "no banner said that the island is complete")
assert(is_next_island(), "the next island never came")
for _, building in ipairs({ early, last }) do
  local text = Text.get("text_tribe.GemsWon", rows[building.id + building.top].BonusGem)
  assert(said[text], ("no note said what the %s's gem gave"):format(Tribes.name(building.id)))
end
for building, value in pairs(Tribes.progress(FIRST)) do
  assert(value < 1000, ("the gem of %s still waits on the island before"):format(building))
end
expect.same(Save.gems(), gems + owed)
