-- options: --locale zh_CN
-- Once every island is complete there is no next island to open, and nothing left to build: the islands' list
-- says so in place of how the next one opens, and the map's build button is muted, though it still opens the
-- building list. Before that, the list tells how the next island opens and the button is bright.

local function note() return Drive.find("TribeStage/Sheet/Note"):GO_GetFontString().text end
local function build_button_look()
  local body = Drive.widget("/Bott1Safe/GotoBuild/Body")
  return body and body.sprite
end
-- Each card in view tells of its island as it is now, the second time the list opens as the first.
local function expect_cards_true()
  local cards = {}
  for _, widget in ipairs(Drive.widgets()) do
    local slot, part = widget.path:match("/Pager/Slots/(Scroll%-%d+)/ScaleFixer/Card/Body/(%a+)$")
    if slot then
      cards[slot] = cards[slot] or {}
      cards[slot][part] = widget.text
    end
  end
  local seen = 0
  for _, tribe in ipairs(Tribes.ids()) do
    for _, card in pairs(cards) do
      if card.Title == Text.get(lua_mb.Get("tribe_list")[tribe].Title) then
        expect.same(card.Count, Text.get("text_tribe.Completed", Tribes.count_built(tribe)))
        seen = seen + 1
      end
    end
  end
  assert(seen > 0, "no island's card shows")
end
local function look_at_the_islands(expected_note)
  Drive.click("TribeIcon")
  Drive.await(function() return UI.is_open("TribeStage") end, 2)
  Drive.seconds(0.5)
  expect.same(note(), Text.get(expected_note))
  expect_cards_true()
  Drive.click("Sheet/Close")
  Drive.await(function() return not UI.is_open("TribeStage") end, 2)
end

Drive.await(function() return Drive.find("Title/Play") end)
Drive.open_lobby()
Drive.go_to_page(2)
Drive.seconds(0.5)
expect.same(build_button_look(), "button_green")
look_at_the_islands("text_tribe.IslandsNote")

-- Every island but the last is complete, and the last lacks only its first building's top level; the player goes
-- there, as from the islands' list, and builds it from the building list.
local islands = Tribes.ids()
for _, tribe in ipairs(islands) do
  for _, building in ipairs(Tribes.buildings(tribe)) do Tribes.progress(tribe)[tostring(building.id)] = building.top end
end
local first = Tribes.buildings(islands[#islands])[1]
Tribes.progress(islands[#islands])[tostring(first.id)] = first.top - 1
Save.write()
LocalSave.SyncLoadDataStream(cjson.encode({ BrickCount = 50000 }))
expect.same(Tribes.choose(islands[#islands]), true)
Drive.seconds(0.5)
expect.same(build_button_look(), "button_green")
Drive.open_building_list()
Drive.click("Rows/Row1/BUTTON")
Drive.await_event("TRIBE_SCENE_COMPLETE", 3)
Drive.await(function() return build_button_look() == "button_muted" end, 10)
look_at_the_islands("text_tribe.IslandsAllDone")
Drive.click("GotoBuild")
Drive.await(function() return UI.is_open("TribeBuildList") end, 2)
expect.no_errors()
