-- options: --seed 7 --size 480x800
-- options: --seed 7 --size 720x1280
-- options: --seed 7 --size 1080x2340 --locale zh_CN
-- options: --seed 7 --size 1536x2048
-- A locked booster tapped during the tutorial says when it opens above the tutorial's tip, clear of its rows and
-- its hand, and in front of the curtain; after the tutorial the note stands over the board's lowest row again.
-- The picture goes to $ZAMBRO_SHOTS, if it is set.
local NOTE = "Fit/Frame/LockNote"
local BOOSTER = "Bars/Boosters/CleanColorBooster/GraySprite"
local folder = os.getenv("ZAMBRO_SHOTS")
local size = Engine.Screen.width .. "x" .. Engine.Screen.height
if Venrik.CONST.Getl18nForLocation() == "zh_cn" then size = size .. "-zh" end

local function note_rect()
  local low, high = math.huge, -math.huge
  for _, rect in pairs(Drive.layout(NOTE)) do
    low, high = math.min(low, rect[2]), math.max(high, rect[4])
  end
  assert(low < high, "the note does not show")
  return low, high
end

Drive.open_board()
Drive.await_event("ZAMBRO_START_TUTORIAL")
Drive.settle()
-- The curtain dims the boosters, but a tap still reaches them, as a player's does.
Drive.tap(Drive.aim(BOOSTER))
Drive.frames(2)
if folder then Drive.screenshot(folder .. "/tutorial-lock-note-" .. size .. ".png") end
local tutorial_bottom = note_rect()
for _, other in ipairs({ "Curtains/TutorialObject", "Curtains/Tip/", "Fit/Well/Grid/", "Bars/" }) do
  expect.same(Drive.overlaps(NOTE, other), {})
end
local dimmed = Drive.overlaps(NOTE, "Curtains/Top2NSA/")
assert(#dimmed > 0, "the note is not over the curtain")
for _, pair in ipairs(dimmed) do assert(pair.one_over, "the curtain hides the note") end

Drive.slide(1, 0, 1)
Drive.await(function() return not Drive.board().tutorial end)
Drive.await(function() return not Drive.find(NOTE .. "/TEXT") end, 5)
Drive.seconds(3)
Drive.settle()
Drive.tap(Drive.aim(BOOSTER))
Drive.frames(2)
local _, top = note_rect()
assert(top < tutorial_bottom, "the note does not go back over the lowest row")
expect.same(Drive.overlaps(NOTE, "Bars/"), {})
expect.no_errors()
