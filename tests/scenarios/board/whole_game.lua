-- options: --seed 7
-- A new player's first game: the tutorial, a level-up, two revivals, the end, and another game.
local function play_until(done, choose)
  for _ = 1, 300 do
    local board = Drive.play(choose)
    if done(board) then return board end
    expect.sound_board()
  end
  error("the game goes on and on")
end

local function lose()
  local board = play_until(function(board) return board.over end, Drive.worst_move)
  expect.same(Drive.await_event("ZAMBRO_BRICK_CRASHING"), 3620)
  return board
end

-- In the tutorial only the marked brick moves.
Drive.open_board()
expect.same(Drive.await_event("ZAMBRO_START_TUTORIAL"), 1)
local before = Drive.settle().cells
Drive.slide(1, 5, -1)
expect.same(Drive.settle().cells, before)
Drive.slide(1, 0, 1)
Drive.await_event("TUTORIAL_CURTAIN_COMPLETE")
expect.same(Drive.board().score, 8)
Drive.seconds(3)
Drive.settle()

play_until(function(board) return board.level > 1 end)
expect.same(Drive.await_event("ZAMBRO_GAME_LEVEL_UP"), 2)

for _ = 1, 2 do
  local lost = lose()
  expect.same(Drive.await_event("ZAMBRO_PUZZLE_REVIVAL"):gsub(",", ""), tostring(lost.score))
  Drive.load_ad()
  Drive.click("Revive")
  Drive.watch_ad(true)
  Drive.await(function() return not Drive.board().over end, 60)
  local revived = Drive.settle()
  assert(revived.score >= lost.score and math.max(unpack(revived.cells, 6 * 8 + 1, 7 * 8)) > 0)
  expect.sound_board()
end

lose()
local message, old_high_score = Drive.await_event("ZAMBRO_GOTO_GAMEOVER")
expect.contains(message, "GameOverBeatHighScore_")
expect.same(old_high_score, 0)

Drive.click("PlayAgain")
Drive.await(function() return Drive.board() and not Drive.board().over end)
expect.same(Drive.settle().level, 1)
Drive.play()
expect.sound_board()
expect.no_errors()
