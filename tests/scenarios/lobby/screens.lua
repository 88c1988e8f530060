-- options: --size 1080x2340
-- options: --size 1536x2048
-- Every screen of the lobby, as a phone and a tablet show it. The pictures go to $ZAMBRO_SHOTS, if it is set.
local folder = os.getenv("ZAMBRO_SHOTS") or Venrik.CONST.dataPath
local size = Engine.Screen.width .. "x" .. Engine.Screen.height
local function shoot(name) Drive.screenshot(("%s/lobby-%s-%s.png"):format(folder, size, name)) end

Drive.open_lobby()
shoot("stage")
for page, name in pairs({ [0] = "shop", [2] = "tribe" }) do
  Drive.click(("Button_%d/child/child/Button"):format(page))
  Drive.await(function() return Drive.page() == page end)
  shoot(name)
end

-- The shop's lower half, by a drag up the list.
Drive.click("Button_0/child/child/Button")
Drive.await(function() return Drive.page() == 0 end)
Drive.drag(0.5, 0.3, 0.5, 0.78, 8)
Drive.seconds(1)
assert(Drive.find("gems_5/COST"), "the drag did not bring the gems up")
shoot("shop-gems")

Drive.click("Button_1/child/child/Button")
Drive.await(function() return Drive.page() == 1 end)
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
