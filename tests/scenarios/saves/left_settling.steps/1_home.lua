-- options: --seed 4
-- A move is left while it still settles, by Home and as the app goes away: before its full row has cleared, and
-- once its first rows have cleared and the bricks above them have yet to fall. The game comes back as the move
-- would have left it: its rows cleared and scored, the row that it earned risen after them, at rest, its goal
-- items not sent twice and its gems given once.
local COLUMNS = 8

local function has_full_row(cells)
  for row = 0, #cells / COLUMNS - 1 do
    local full = true
    for column = 1, COLUMNS do
      if cells[row * COLUMNS + column] == 0 then full = false end
    end
    if full then return true end
  end
  return false
end

-- Makes moves until one is still settling that many frames after it, with a row still full or with points
-- scored, and returns the board before it.
local function leave_unsettled_after(frames)
  for _ = 1, 40 do
    local before = Drive.settle()
    Drive.slide(Drive.best_move())
    Drive.frames(frames)
    local now = Drive.board()
    if not now.idle and (has_full_row(now.cells) or now.score > before.score) then return before end
  end
  error("no move scored")
end

local function expect_taken_up(left, gems)
  local board = Drive.board()
  for goal, to_send in pairs(left.to_send) do
    assert(board.to_send[goal] <= to_send, "a goal item was sent again: " .. goal)
  end
  assert(not has_full_row(board.cells), "a full row came back")
  expect.same(Save.gems(), gems)
  return expect.settled_from_the_start(left)
end

Drive.start_game()
-- Its full row has yet to clear.
leave_unsettled_after(6)
local left = Drive.leave_board()
assert(has_full_row(left.cells), "the row had cleared before the board was left")
local gems = Save.gems()
Drive.open_board()
local settled = expect_taken_up(left, gems)
assert(settled.score > left.score, "the full row scored nothing")

-- Its first rows have cleared, and the bricks above them have yet to fall.
leave_unsettled_after(40)
left = Drive.leave_board()
gems = Save.gems()
Drive.open_board()
expect_taken_up(left, gems)

-- The app goes away while another such move settles, with the board open: the next start takes it up.
local before = leave_unsettled_after(40)
left = Drive.board()
Drive.remember({ before = before.cells, cells = left.cells, score = left.score, to_send = left.to_send })
expect.no_errors()
