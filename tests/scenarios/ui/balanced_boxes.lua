-- options: --size 480x800 --seed 7
-- options: --size 720x1280 --seed 7
-- options: --size 1080x2340 --seed 7
-- options: --size 1536x2048 --seed 7 --locale zh_CN
-- Boxes keep as much room on one side of what they hold as on the other: the settings, below their language
-- buttons and beside them; the game over's rank, when a game has earned no experience to show beside it.
local SLACK = 0.08 -- of the room at the side, for rounding and the width of a text

local function widgets_by_ending(endings)
  local found = {}
  for _, widget in ipairs(Drive.widgets()) do
    for name, ending in pairs(endings) do
      if widget.path:sub(-#ending) == ending then found[name] = widget.rect end
    end
  end
  for name, ending in pairs(endings) do assert(found[name], "nothing drawn at " .. ending) end
  return found
end

local function expect_even(what, one, other, unit)
  assert(math.abs(one - other) <= SLACK * math.max(one, other) + unit,
    ("%s: %.1f pixels on one side, %.1f on the other"):format(what, one, other))
end

-- The settings' paper has a rim of 13 units at its sides and 27 at its foot, in a sheet 600 units wide.
local function check_settings()
  local seen = widgets_by_ending({ paper = "Settings/Sheet/Paper" })
  local unit = (seen.paper.right - seen.paper.left) / 600
  local wells = {}
  for _, widget in ipairs(Drive.widgets()) do
    if widget.path:find("Settings/Sheet/[^/]*$") and widget.sprite == "well" then wells[#wells + 1] = widget.rect end
  end
  assert(#wells == 2, "the settings show " .. #wells .. " wells")
  local lowest = wells[1].bottom < wells[2].bottom and wells[1] or wells[2]
  expect_even("settings", lowest.left - seen.paper.left - 13 * unit, lowest.bottom - seen.paper.bottom - 27 * unit,
    unit)
end

Drive.open_lobby()
Drive.click("SETTING")
Drive.seconds(0.5)
check_settings()
Drive.click("Settings/Sheet/Close")
Drive.await(function() return not UI.is_open("Settings") end)

-- A game given up at once, as the offer of a revival would give it up: too short for experience.
Drive.start_game()
LevelManager.ShowGameOverFull()
Drive.await_event("ZAMBRO_GOTO_GAMEOVER", 10)
Drive.seconds(1)
assert(RankManager.GainXPIncreament() == 0, "the game earned experience, with " .. LocalSave.GetCurrentScore())
local seen = widgets_by_ending({ caption = "RankRow/Caption", ring = "RankRow/Rank/Ring" })
local well
for _, widget in ipairs(Drive.widgets()) do
  if widget.path:find("GameOver/Sheet/[^/]*$") and widget.sprite == "well" then well = widget.rect end
end
assert(well, "the game over shows no well")
expect_even("game over", seen.caption.left - well.left, well.right - seen.ring.right, 1)
expect.no_errors()
