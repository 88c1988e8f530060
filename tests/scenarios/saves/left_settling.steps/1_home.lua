-- options: --seed 3
-- A move that clears rows is left while its bricks still clear and fall, by Home and as the app goes away: the
-- game comes back as the move left it, with its score, its goal items and the row that it earned, and settles
-- on from there.
local COLUMNS = 8

-- Makes moves until one scores, and returns, while that move still settles, the board before it and now.
local function score_and_stay_unsettled()
  for _ = 1, 40 do
    local before = Drive.settle()
    Drive.slide(Drive.best_move())
    Drive.frames(40) -- Its first rows have cleared, and the bricks above them have yet to fall.
    local now = Drive.board()
    if now.score > before.score and not now.idle then return before end
  end
  error("no move scored")
end

-- Leaves the board by Home once the pause stops it, and returns the board as it was left.
local function leave()
  Drive.click("Pause")
  Drive.await(function() return UI.is_open("Pause") end)
  local left = Drive.board()
  Drive.click("Home")
  Drive.await(function() return not Drive.board() end)
  return left
end

-- The cells of the rows from `first` up, as many as `count`.
local function rows(cells, first, count)
  local picked = {}
  for cell = first * COLUMNS + 1, (first + count) * COLUMNS do
    picked[#picked + 1] = cells[cell]
  end
  return picked
end

-- The board comes back as it was left, risen by the row that the move earned, and settles on.
local function expect_taken_up(before, left, gems)
  local board = Drive.board()
  expect.same(board.score, left.score)
  expect.differs(board.cells, before.cells)
  expect.same(rows(board.cells, 1, 9), rows(left.cells, 0, 9))
  for goal, to_send in pairs(left.to_send) do
    assert(board.to_send[goal] <= to_send, "a goal item was sent again: " .. goal)
  end
  expect.same(Save.gems(), gems)
  local settled = Drive.settle()
  assert(settled.score >= left.score, "the score fell back")
  expect.sound_board()
  return settled
end

Drive.start_game()
local before = score_and_stay_unsettled()
local left = leave()
Drive.seconds(1)
local gems = Save.gems()
Drive.open_board()
expect_taken_up(before, left, gems)

-- The app goes away while another such move settles, with the board open: the next start takes it up.
before = score_and_stay_unsettled()
left = Drive.board()
Drive.remember({ before = before.cells, cells = left.cells, score = left.score, to_send = left.to_send,
                 gems = Save.gems() })
expect.no_errors()
