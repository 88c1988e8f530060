-- options: --size 480x800 --seed 7
-- options: --size 1536x2048 --seed 7
-- A progress bar fills its share of its length and no more, though the fill's rounded ends are wider than a small
-- share: the lobby's rank bar at a few points of experience, and the board's bar towards the next level.
local PIXEL = 1

-- The part of its rect that a widget's picture takes, and the widget, by the end of its path.
local function drawing(ending)
  for _, widget in ipairs(Drive.widgets()) do
    if widget.path:sub(-#ending) == ending then return widget.drawing, widget end
  end
end

local function width(rect) return rect.right - rect.left end

-- The rank bar's fill, whose rect is the whole length of the track inside its rim.
local RANK_FILL = "TopLeft/CharLevel/Track/Fill"
local threshold = lua_mb.Get("rank_list")[1].EXP

local function show_experience(points)
  LocalSave.SyncLoadDataStream(cjson.encode({ KorviRank = 1, CurrentXP = points }))
  Drive.go_to_page(0)
  Drive.go_to_page(1)
  Drive.frames(2)
end

local function expect_share(ending, share)
  local shown, fill = drawing(ending)
  assert(shown, ("nothing of %s is drawn at %.3f"):format(ending, share))
  expect.near(shown.left, fill.rect.left, PIXEL)
  expect.near(width(shown), width(fill.rect) * share, PIXEL)
end

Drive.open_lobby()
for _, points in ipairs({ 1, 2, 4, math.floor(threshold / 2), threshold - 1 }) do
  show_experience(points)
  expect_share(RANK_FILL, points / threshold)
end
show_experience(0)
expect.same(drawing(RANK_FILL), nil)

-- The board's bar, at its first shares as the points come in.
local LEVEL_FILL = "Fit/Header/Bar/Fill"
Drive.start_game()
local checked = 0
while checked < 3 do
  local board = Drive.play()
  assert(not board.over, "the game ended before its bar had filled")
  if board.bar > 0 then
    expect_share(LEVEL_FILL, board.bar)
    checked = checked + 1
  end
end
expect.no_errors()
