-- options: --size 480x800
-- options: --size 1080x2340 --locale zh_CN
-- options: --size 1536x2048
-- A tap on a building screen's grey Upgrade wobbles the bricks and says, in the line over them, that there are not
-- enough: whole within the window, clear of the bricks' count, for long enough to read, and then the line says
-- again what the level needs. The pictures go to $ZAMBRO_SHOTS, if it is set.

local TRIBE = 110
local folder = os.getenv("ZAMBRO_SHOTS")
local size = Engine.Screen.width .. "x" .. Engine.Screen.height
local first = Tribes.buildings(TRIBE)[1].id
Tribes.progress(TRIBE)[tostring(first)] = 1
Save.write()
LocalSave.SyncLoadDataStream(cjson.encode({ BrickCount = 10 }))
Drive.open_lobby()
Drive.go_to_page(2)
Drive.seconds(0.5)
Drive.click(first .. "/Holder")
Drive.await(function() return UI.is_open("TribeBuild") end, 2)
Drive.seconds(1)

local function line()
  local found = {}
  for _, widget in ipairs(Drive.widgets()) do
    for _, part in ipairs({ "Window/Condition/TITLE/TEXT", "Window/Condition/GoldLine/1/TEXT", "Window/iframe" }) do
      if widget.path:sub(-#part) == part then found[part] = widget end
    end
  end
  return found["Window/Condition/TITLE/TEXT"], found["Window/Condition/GoldLine/1/TEXT"], found["Window/iframe"]
end

local needed = Text.get("text_app.UpgradeRequirementsTitle")
expect.same(line().text, needed)
local bricks = LocalSave.GetUserBrickCount()
Drive.click("Window/Condition/Upgrade")
local said_for = 0
for frame = 1, 60 * 4 do
  Drive.frames(1)
  local title, count, window = line()
  if title.text == Text.get("text_tribe.NotEnough") then
    said_for = said_for + 1
    local text, box = title.rect, window.rect
    assert(text.left >= box.left and text.right <= box.right, "the note runs past the window's sides")
    assert(text.bottom > count.rect.top, "the note stands on the bricks' count")
    assert(text.top - text.bottom >= Engine.Screen.height / 80, "the note is too small to read")
    if folder and frame == 30 then Drive.screenshot(("%s/%s-not-enough.png"):format(folder, size)) end
  end
end
assert(said_for >= 90, ("the note showed for %d frames"):format(said_for))
expect.same(line().text, needed)
expect.same(LocalSave.GetUserBrickCount(), bricks)
expect.same(Tribes.level(first), 1)
expect.no_errors()
