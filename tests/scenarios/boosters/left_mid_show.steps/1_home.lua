-- options: --seed 3
-- The board is left after the electric booster's blast has scored, and before its show has ended: by Home, and
-- then as the app goes. What the blast earned is kept, so the game comes back as the blast left it and the
-- booster is spent: taken up as before the blast, with the booster still in stock, it would pay the same gems and
-- goals again.

-- Uses the electric booster, and returns after its blast has scored, with the board under the pause.
local function blast_and_pause()
  BoosterManager.BlowingItemCount(1)
  local before = Drive.settle()
  Drive.events()
  expect.same(BoosterManager.ClickToUseElectric(), 0)
  Drive.await_event("ZAMBRO_BRICK_CRASHING", 1)
  -- The show goes on under the pause.
  Drive.seconds(2.5)
  Drive.click("Pause", 30)
  Drive.await(function() return UI.is_open("Pause") end, 30)
  return Drive.await(function()
    local board = Drive.board()
    return board.score > before.score and board
  end, 2)
end

Drive.set_rank(3)
Drive.start_game()
for _ = 1, 3 do Drive.play(Drive.worst_move) end
local blasted = blast_and_pause()
Drive.click("Home", 30)
Drive.await(function() return not Drive.board() end, 30)

Drive.open_board()
local board = Drive.settle()
assert(board.score >= blasted.score, "the blast's points were lost: " .. board.score .. " < " .. blasted.score)
expect.same(Save.boosters("BlowingBrick"), 0)
expect.sound_board()

Drive.remember({ score = blast_and_pause().score })
expect.no_errors()
