-- options: --seed 3
-- A pause that falls between a move and what follows it: once resumed, the board takes no touch before it has
-- shown the rest.
Drive.start_game()
for delay = 0, 6 do
  local board = Drive.board()
  Drive.slide(Drive.worst_move())
  Drive.frames(delay)
  LevelManager.PauseGame(true)
  Drive.frames()
  LevelManager.PauseGame(false)
  if Drive.settle().over then break end
  expect.sound_board()
  expect.differs(Drive.board().cells, board.cells)
end
expect.no_errors()
