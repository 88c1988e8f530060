-- options: --seed 3
-- A game started again from Pause while its last clear still shows does not carry that clear's floating points
-- onto the new, empty board.
local function points_shown()
  local shown = 0
  for _, widget in ipairs(Drive.widgets()) do
    if widget.path:find("Texts/Points/RisingPointText", 1, true) and widget.text then shown = shown + 1 end
  end
  return shown
end

Drive.start_game()
Drive.await(function()
  local before = Drive.settle()
  Drive.slide(Drive.best_move())
  return Drive.await(function() return Drive.board().idle or Drive.board().score > before.score end)
    and Drive.board().score > before.score
end, 120)
Drive.frames(3)
assert(points_shown() > 0, "the clear shows no points")
uGUI.Board.restart()
Drive.frames(1)
expect.same(points_shown(), 0)
expect.no_errors()
