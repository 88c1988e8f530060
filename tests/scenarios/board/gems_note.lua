-- options: --seed 7 --size 480x800
-- options: --seed 7 --size 480x800 --locale zh_CN
-- options: --seed 7 --size 720x1280
-- options: --seed 7 --size 1080x2340
-- options: --seed 7 --size 1536x2048
-- The gems that the goals give are said for a moment where nothing else stands: not over the mage, the counters,
-- the bricks, the header's level and multiplier, or the banner of the level that the goals raise, all the while it
-- shows; and within the board's frame. The picture goes to $ZAMBRO_SHOTS, if it is set.
local NOTE = "/GemsWon"
local folder = os.getenv("ZAMBRO_SHOTS")
local size = Engine.Screen.width .. "x" .. Engine.Screen.height
if Venrik.CONST.Getl18nForLocation() == "zh_cn" then size = size .. "-zh" end

Drive.start_game()
Drive.reach_goals()
Drive.frames(1)
if folder then Drive.screenshot(folder .. "/gems-note-" .. size .. ".png") end
assert(Drive.find("GemsWon/TEXT"), "the note does not show")
local frame
for _, widget in ipairs(Drive.widgets()) do
  if widget.sprite == "frame" then frame = widget.rect end
end
for path, rect in pairs(Drive.layout(NOTE)) do
  local inside = rect[1] >= frame.left and rect[3] <= frame.right and rect[2] >= frame.bottom and rect[4] <= frame.top
  assert(inside, path)
end
local OTHERS = { "Fit/Mage/", "Bars/", "Fit/Well/Grid/", "Fit/Goals/", "Header/STATUS/", "Header/MULTI/", "Banners/" }
local shown = 0
while Drive.find("GemsWon/TEXT") do
  shown = shown + 1
  for _, other in ipairs(OTHERS) do
    local found = Drive.overlaps("/GemsWon", other)
    if #found > 0 then error(("the note lies on %s at frame %d"):format(found[1].other, shown)) end
  end
  if shown == 30 and folder then Drive.screenshot(folder .. "/gems-note-" .. size .. "-1s.png") end
  Drive.frames(1)
end
-- The goals were reached during the last move's settling, a moment before.
assert(shown > 30, "the note showed for " .. shown .. " frames")
expect.no_errors()
