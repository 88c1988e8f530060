-- options: --seed 3
-- A booster's show saves the game as it ends, before the bricks above those it took fall. The game is left
-- once that has settled, and comes back as it was left; and once while it still falls, and comes back as the
-- falls and what they clear would have left it, so that they are not played again.

local function clean_colour()
  BoosterManager.CleanColorItemCount(1)
  Drive.settle()
  Drive.events()
  expect.same(BoosterManager.ClickToCleanColors(), 0)
  Drive.await_event("ZAMBRO_BOOST_ITEM_COUNT", 10)
end


Drive.set_rank(3)
Drive.start_game()
for _ = 1, 3 do Drive.play(Drive.worst_move) end

clean_colour()
local settled = Drive.settle()
expect.same(Drive.leave_board().cells, settled.cells)
Drive.open_board()
expect.same(Drive.board().cells, settled.cells)
expect.same(Drive.board().score, settled.score)
expect.settled_from_the_start(settled)

clean_colour()
local left = Drive.leave_board()
assert(not left.idle, "the show's falls were over before the board was left")
Drive.open_board()
expect.settled_from_the_start(left)
expect.no_errors()
