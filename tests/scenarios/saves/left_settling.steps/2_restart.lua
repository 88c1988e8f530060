-- The next start takes up the game that the app left while its move settled, settled as the move would have
-- left it.
local left = Drive.recall()
local gems = Save.gems()
Drive.open_board()
expect.same(Drive.await_event("ZAMBRO_PUZZLE_READY"), true)
local board = Drive.board()
expect.differs(board.cells, left.before)
for goal, to_send in pairs(left.to_send) do
  assert(board.to_send[goal] <= to_send, "a goal item was sent again: " .. goal)
end
expect.settled_from_the_start(left)
expect.same(Save.gems(), gems)
expect.no_errors()
