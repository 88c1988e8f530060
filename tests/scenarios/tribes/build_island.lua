-- options: --size 1080x2340
-- options: --size 1536x2048
-- The first island, built by touch from its building list and its buildings until it is complete, and the next
-- one shown in its place.

local FIRST, SECOND = 110, 120

local function give_bricks(count)
  LocalSave.SyncLoadDataStream(cjson.encode({ BrickCount = count }))
end

UI.close("Title")
give_bricks(5000)
Tribes.place(uGUI.GetNGUIParent())
Drive.frames(10)
expect.same(Tribes.current(), FIRST)
Drive.screenshot("tribe_map.png")

-- Build every building from the list's first row that can still go up, until the island is complete.
local built = 0
while not Tribes.is_complete(FIRST) do
  uGUI.SendNGUIEvent("ZAMBRO_GOTO_TRIBE")
  Drive.await(function() return UI.is_open("TribeBuildList") end, 2)
  Drive.seconds(0.5)
  if built == 0 then Drive.screenshot("tribe_list.png") end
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
Drive.seconds(3)
expect.same(Tribes.current(), SECOND)
expect.same(TribeManager.GetScrollCtrl():GO_Find("120100/Holder") ~= nil, true)
expect.no_errors()
