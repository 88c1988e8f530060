-- options: --size 1080x2340
-- options: --size 1536x2048
-- Every screen of the lobby, as a phone and a tablet show it. The pictures go to $ZAMBRO_SHOTS, if it is set.
local folder = os.getenv("ZAMBRO_SHOTS") or Venrik.CONST.dataPath
local size = Engine.Screen.width .. "x" .. Engine.Screen.height
local function shoot(name) Drive.screenshot(("%s/lobby-%s-%s.png"):format(folder, size, name)) end

local function go_to(page)
  Drive.go_to_page(page)
  Drive.seconds(0.5)
end

Drive.open_lobby()
shoot("stage")
go_to(0)
shoot("shop")

-- The island with one building up and its gem waiting, its building list, a building's next level, and the list
-- of islands.
LocalSave.SyncLoadDataStream(cjson.encode({ BrickCount = 1000 }))
go_to(2)
Drive.open_building_list()
Drive.build(2)
Drive.seconds(1)
shoot("tribe")
Drive.open_building_list()
Drive.seconds(0.5)
shoot("building-list")
Drive.click("Window/List/Top/Close")
Drive.await(function() return not UI.is_open("TribeBuildList") end)
Drive.click("BonusGemCtrl/110200/Bubble/Gem")
Drive.seconds(2)
Drive.click("110200/Holder")
Drive.await(function() return UI.is_open("TribeBuild") end, 2)
Drive.seconds(0.5)
shoot("building")
Drive.click("Window/Child/Close")
Drive.await(function() return not UI.is_open("TribeBuild") end)
Drive.click("TribeIcon")
Drive.await(function() return UI.is_open("TribeStage") end, 2)
Drive.seconds(1)
shoot("islands")
Drive.click("Sheet/Close")
Drive.await(function() return not UI.is_open("TribeStage") end)

-- The shop's lower half, by a drag up the list.
go_to(0)
Drive.drag(0.5, 0.3, 0.5, 0.78, 8)
Drive.seconds(1)
assert(Drive.find("gems_5/COST"), "the drag did not bring the gems up")
shoot("shop-gems")

go_to(1)
Drive.click("LUCKYSPIN")
Drive.seconds(0.5)
shoot("spin")
Drive.click("Sheet/Stop")
Drive.await_event("ZAMBRO_LUCKYSPIN_GAINITEM", 12)
Drive.seconds(1)
shoot("spin-prize")
Drive.click("Sheet/Close")
Drive.await_event("ZAMBRO_LUCKYSPIN_ONEMORE", 3)
shoot("spin-again")
Drive.click("Sheet/Close")
Drive.await(function() return not UI.is_open("LuckySpin") end)
Drive.click("SETTING")
Drive.seconds(0.5)
shoot("settings")
expect.no_errors()
