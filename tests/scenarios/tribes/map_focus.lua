-- options: --size 1080x2340
-- options: --size 1536x2048
-- The tribe map opens on the building that the player builds next, or on the one whose gem waits, in full view;
-- the building list and the building's screen name it, and a gem collected says what it gave. A locked island
-- answers a tap, and keeps its place.

local function go_to(page)
  Drive.go_to_page(page)
  Drive.seconds(0.5)
end

-- The holder's middle on the screen, and whether the picture stands whole within the screen's width.
local function in_view(building)
  local holder = TribeManager.GetScrollCtrl():GO_Find(building .. "/Holder")
  local middle = uGUI.WorldToScreenPoint(holder.GO_worldPoint)
  local half_width = Engine.Screen.width * 0.12
  return middle.x - half_width > 0 and middle.x + half_width < Engine.Screen.width, middle.x
end

-- Slid as far as it goes, the map still covers the screen from edge to edge: no sliver of what lies behind it.
local function covers_screen()
  for _, widget in ipairs(Drive.widgets()) do
    if widget.path:find("/ScrollObject/BG$") then
      return widget.rect.left <= 0 and widget.rect.right >= Engine.Screen.width, widget.rect.left
    end
  end
end

LocalSave.SyncLoadDataStream(cjson.encode({ BrickCount = 5000 }))
Drive.open_lobby()
go_to(2)
local first = Tribes.buildings(110)[1].id
expect.same(Tribes.focus(110), first)
expect.same((in_view(first)), true)
expect.same(covers_screen(), true)

-- The list of islands says no to a tap on a locked one, by a wobble of its card; the list opens again with the
-- card in its place.
local function open_islands()
  Drive.click("TribeIcon")
  Drive.await(function() return UI.is_open("TribeStage") end, 2)
  Drive.seconds(1.5)
end
open_islands()
local locked
for _, widget in ipairs(Drive.widgets()) do
  local slot = widget.path:match("/Pager/Slots/(Scroll%-%d+)/ScaleFixer/Card/Body/Locked/")
  local shown = widget.clip or { left = 0, right = Engine.Screen.width }
  if slot and widget.rect.left >= shown.left and widget.rect.right <= shown.right then locked = locked or slot end
end
assert(locked, "no locked island is in view")
local card = "Pager/Slots/" .. locked .. "/ScaleFixer/Card"
local at_rest = expect.shakes_back(card, function() Drive.click(card) end)
expect.same(Tribes.current(), 110)
Drive.click("Sheet/Close")
Drive.await(function() return not UI.is_open("TribeStage") end, 2)
open_islands()
expect.same(Drive.layout(card), at_rest)
Drive.click("Sheet/Close")
Drive.await(function() return not UI.is_open("TribeStage") end, 2)

-- The list names each row's building.
Drive.open_building_list()
for i, building in ipairs(Tribes.buildings(110)) do
  local name = Drive.find(("Rows/Row%d/Name"):format(i)):GO_GetFontString().text
  expect.same(name, Tribes.name(building.id))
  expect.differs(name, "text_tribe.Building" .. building.id)
end

-- The second building goes up from the list: the map slides to it first, and opens on it again later.
local second = Tribes.buildings(110)[2].id
Drive.click("Rows/Row2/BUTTON")
Drive.seconds(0.6)
expect.same((in_view(second)), true)
Drive.await_event("TRIBE_BUILDING_BONUS", 3)
expect.same(Tribes.focus(110), second)
go_to(1)
go_to(2)
expect.same((in_view(second)), true)

-- A tap collects its gem, which says what it gave in the player's language, in a note that rises from the bubble
-- and stays on the screen; the gems count as they land in the note, which then goes.
local gems, bonus = Save.gems(), lua_mb.Get("build_list")[second + 1].BonusGem
local bubble = uGUI.WorldToScreenPoint(Drive.find("BonusGemCtrl/" .. second .. "/Bubble/Gem").GO_worldPoint)
Drive.click(second .. "/Holder")
Drive.seconds(0.6)
expect.same(Drive.find("GemsWon/Card/TEXT"):GO_GetFontString().text, Text.get("text_tribe.GemsWon", bonus))
local note = Drive.layout("GemsWon/Card")
expect.differs(note, {})
for path, rect in pairs(note) do
  local left, bottom, right = unpack(rect)
  assert(left >= 0 and right <= Engine.Screen.width and bottom > bubble.y, path .. " is not above the bubble")
end
Drive.seconds(2)
expect.same(Save.gems(), gems + bonus)
Drive.await(function() return not Drive.find("GemsWon/Card/TEXT") end, 3)

-- Its screen bears its name once the gem is collected.
Drive.click(second .. "/Holder")
Drive.await(function() return UI.is_open("TribeBuild") end, 2)
expect.same(Drive.find("Window/Child/Ribbon/Title"):GO_GetFontString().text, Tribes.name(second))
Drive.key("back")
Drive.await(function() return not UI.is_open("TribeBuild") end, 2)
expect.no_errors()
