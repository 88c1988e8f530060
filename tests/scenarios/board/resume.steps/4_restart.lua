-- The next start has the game as the blast left it.
Drive.open_board()
local board = Drive.settle()
expect.same({ cells = board.cells, score = board.score, goals = board.goals }, Drive.recall())
expect.sound_board()
expect.no_errors()
