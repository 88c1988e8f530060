-- options: --size 1080x2340
-- options: --size 1536x2048
-- The first island, built by touch from its building list and its buildings until it is complete, and the next
-- one shown in its place. A row that the player cannot pay for yet has a grey button, which takes no tap; the
-- building's screen greys its Upgrade too and says no to it by a wobble of the bricks that ends where it began, and
-- opens again with them in their place.

local FIRST, SECOND = 110, 120

local function give_bricks(count)
  LocalSave.SyncLoadDataStream(cjson.encode({ BrickCount = count }))
end

local function open_list()
  uGUI.SendNGUIEvent("ZAMBRO_GOTO_TRIBE")
  Drive.await(function() return UI.is_open("TribeBuildList") end, 2)
  Drive.seconds(0.5)
end

-- How the pictures of a button below `within` are drawn, such as { "Plain" }; its label is drawn as text, whatever
-- the player holds.
local function shadings(within)
  local found = {}
  for _, widget in ipairs(Drive.widgets()) do
    if widget.path:find(within, 1, true) and widget.type ~= "Label" then found[#found + 1] = widget.shading end
  end
  return found
end

local function button_shadings(row) return shadings(("/Rows/Row%d/BUTTON/"):format(row)) end

local UPGRADE = "Window/Condition/Upgrade"

UI.close("Title")
local cottage = lua_mb.Get("build_list")[Tribes.buildings(FIRST)[1].id + 1].Cost
give_bricks(cottage)
Tribes.place(uGUI.GetNGUIParent())
Drive.frames(10)
expect.same(Tribes.current(), FIRST)
Drive.screenshot("tribe_map.png")

-- Bricks for the first building only: the others' buttons are grey, and a tap on one builds nothing.
open_list()
expect.same(button_shadings(1), { "Plain" })
for row = 2, #Tribes.buildings(FIRST) do expect.same(button_shadings(row), { "Grey" }) end
Drive.events()
local middle = uGUI.WorldToScreenPoint(Drive.find("Rows/Row2/BUTTON").GO_worldPoint)
Drive.tap(middle.x, middle.y)
Drive.seconds(1)
expect.same(Drive.count(Drive.events(), function(post) return post[1] == "TRIBE_BUILDING_COMPLETE" end), 0)
expect.same(LocalSave.GetUserBrickCount(), cottage)
UI.close("TribeBuildList")
Drive.await(function() return not UI.is_open("TribeBuildList") end, 2)

-- Nor does Upgrade on that building's screen, grey as well, which wobbles the bricks it costs.
local second = Tribes.buildings(FIRST)[2].id
local price = "Window/Condition/GoldLine"
UI.popup("TribeBuild", second)
Drive.seconds(1)
expect.same(shadings("/" .. UPGRADE .. "/"), { "Grey" })
local at_rest = expect.shakes_back(price, function() Drive.click(UPGRADE) end)
expect.same(LocalSave.GetUserBrickCount(), cottage)
Drive.click("Window/Child/Close")
Drive.await(function() return not UI.is_open("TribeBuild") end, 2)
UI.popup("TribeBuild", second)
Drive.seconds(1)
expect.same(Drive.layout(price), at_rest)
UI.close("TribeBuild")
Drive.await(function() return not UI.is_open("TribeBuild") end, 2)
give_bricks(5000)
UI.popup("TribeBuild", second)
Drive.seconds(1)
expect.same(shadings("/" .. UPGRADE .. "/"), { "Plain" })
UI.close("TribeBuild")
Drive.await(function() return not UI.is_open("TribeBuild") end, 2)

-- Build every building from the list's first row that can still go up, until the island is complete.
local built = 0
while not Tribes.is_complete(FIRST) do
  open_list()
  if built == 0 then
    Drive.screenshot("tribe_list.png")
    -- With bricks enough, every button has its colour back.
    for row = 1, #Tribes.buildings(FIRST) do expect.same(button_shadings(row), { "Plain" }) end
  end
  local bricks = LocalSave.GetUserBrickCount()
  local target, index
  for i, building in ipairs(Tribes.buildings(FIRST)) do
    if not target and Tribes.level(building.id) < building.top then target, index = building, i end
  end
  local cost = lua_mb.Get("build_list")[target.id + Tribes.level(target.id) + 1].Cost
  Drive.click(("Rows/Row%d/BUTTON"):format(index))
  Drive.await_event("TRIBE_BUILDING_COMPLETE", 2)
  expect.same(LocalSave.GetUserBrickCount(), bricks - cost)
  Drive.await_event("TRIBE_BUILDING_BONUS", 3)
  built = built + 1
end
expect.same(built, 12)
Drive.await_event("TRIBE_SCENE_COMPLETE", 3)
expect.same(Tribes.current(), SECOND)
-- The next island's map comes once the gems left waiting on this one are collected.
Drive.await(function() return Drive.shows_island(SECOND) end, 20)
expect.no_errors()
