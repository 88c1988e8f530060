-- options: --seed 3
-- A game started again from Pause, or left by Home, while its last clear still shows takes that clear's show with
-- it: its floating points do not stand on the new, empty board, its level-up banner does not announce a level
-- that the new game has not reached, and its effects, which stand at the top of the scene, do not play on over
-- the new board or the lobby. This seed's first clear has an electric brick.
local function points_shown()
  local shown = 0
  for _, widget in ipairs(Drive.widgets()) do
    if widget.path:find("Texts/Points/RisingPointText", 1, true) and widget.text then shown = shown + 1 end
  end
  return shown
end

-- Plays until a move clears a row, and returns 3 frames into its show.
local function clear_a_row()
  Drive.await(function()
    local before = Drive.settle()
    Drive.slide(Drive.best_move())
    return Drive.await(function() return Drive.board().idle or Drive.board().score > before.score end)
      and Drive.board().score > before.score
  end, 120)
  Drive.frames(3)
end

local function banners_shown()
  local shown = {}
  for _, widget in ipairs(Drive.widgets()) do
    if widget.path:find("Texts/Banners/", 1, true) and (widget.text or "") ~= "" then
      shown[#shown + 1] = widget.text
    end
  end
  return shown
end

local function electric_ground_shows() return Drive.find("ElectricGroundBlowing") ~= nil end

Drive.start_game()
clear_a_row()
assert(points_shown() > 0, "the clear shows no points")
assert(electric_ground_shows(), "the clear shows no electric ground")
uGUI.Board.restart()
Drive.frames(1)
expect.same({ points = points_shown(), ground = electric_ground_shows() }, { points = 0, ground = false })

-- Then at the clear that reaches the next level.
Drive.await(function() return Drive.board().idle end, 5)
repeat clear_a_row() until Drive.board().level > 1
assert(#banners_shown() > 0, "the level-up shows no banner")
uGUI.Board.restart()
Drive.frames(1)
expect.same(banners_shown(), {})
Drive.seconds(2)
expect.same({ banners = banners_shown(), level = Drive.board().level }, { banners = {}, level = 1 })

-- Then by Home, at the next clear that shows an electric ground.
repeat clear_a_row() until electric_ground_shows()
uGUI.SendNGUIEvent("BOARD_LEAVE")
Drive.frames(1)
expect.same(electric_ground_shows(), false)

expect.no_errors()
