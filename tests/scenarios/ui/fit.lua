-- options: --size 720x1280
-- options: --size 1080x2340
-- options: --size 1536x2048

local Screen = Engine.Screen
local sky = Drive.await(function() return Drive.find("Sky") end)
Drive.frames(2)
local file = Engine.Application.persistentDataPath .. "/sky.jpg"
expect.same({ uGUI.ScreenSnapshot(sky, file) }, { Screen.width, Screen.height })

local x, y = Drive.aim("Gear")
assert(x > 0.85 * Screen.width and y > 0.9 * Screen.height, "the gear has left its corner")
Drive.click("Gear")
Drive.click("Close")
expect.same(UI.is_open("Settings"), false)
expect.no_errors()
