-- The next start has the same game, and it goes on at once.
Drive.open_board()
expect.same(Drive.await_event("ZAMBRO_PUZZLE_READY"), true)
local board = Drive.settle()
expect.same({ cells = board.cells, score = board.score, level = board.level, goals = board.goals }, Drive.recall())
expect.sound_board()

-- The bricks counter shows what a move has earned, and the game taken up has made none yet.
for frame = 1, 180 do
  for _, widget in ipairs(Drive.widgets()) do
    local rect = widget.rect
    if widget.path:find("/BrickCount/", 1, true) and rect.right > rect.left then
      error(("the bricks counter shows at frame %d of the game taken up"):format(frame))
    end
  end
  Drive.frames(1)
end

expect.differs(Drive.play().cells, board.cells)
expect.sound_board()
expect.no_errors()
