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
local left = Drive.leave_board()
Drive.seconds(1)
local gems = Save.gems()
Drive.open_board()
expect_taken_up(before, left, gems)

-- A game taken up unsettled is left again while it still settles: it comes back as it was left the second
-- time, not as the first, so that what settled in between is neither lost nor paid again.
score_and_stay_unsettled()
Drive.leave_board()
Drive.open_board()
local taken_up = Drive.board().cells
Drive.await(function()
  local board = Drive.board()
  return not board.idle and table.concat(board.cells, ",") ~= table.concat(taken_up, ",")
end)
left = Drive.leave_board()
Drive.open_board()
expect.same(Drive.board().cells, left.cells)
expect.same(Drive.board().score, left.score)
Drive.settle()
expect.sound_board()

-- The app goes away while another such move settles, with the board open: the next start takes it up.
before = score_and_stay_unsettled()
left = Drive.board()
Drive.remember({ before = before.cells, cells = left.cells, score = left.score, to_send = left.to_send,
                 gems = Save.gems() })
expect.no_errors()
