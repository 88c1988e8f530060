-- The next start has the same game, and it goes on at once.
Drive.open_board()
expect.same(Drive.await_event("ZAMBRO_PUZZLE_READY"), true)
local board = Drive.settle()
expect.same({ cells = board.cells, score = board.score, level = board.level, goals = board.goals }, Drive.recall())
expect.sound_board()

expect.differs(Drive.play().cells, board.cells)
expect.sound_board()
expect.no_errors()
