-- The next start takes up the game that the app left while its move settled, risen by the row that it earned.
local COLUMNS = 8
local left = Drive.recall()
Drive.open_board()
expect.same(Drive.await_event("ZAMBRO_PUZZLE_READY"), true)
local board = Drive.board()
expect.same(board.score, left.score)
expect.differs(board.cells, left.before)
for cell = 1, 9 * COLUMNS do
  expect.same(board.cells[cell + COLUMNS], left.cells[cell])
end
for goal, to_send in pairs(left.to_send) do
  assert(board.to_send[goal] <= to_send, "a goal item was sent again: " .. goal)
end
expect.same(Save.gems(), left.gems)
assert(Drive.settle().score >= left.score, "the score fell back")
expect.sound_board()
expect.no_errors()
