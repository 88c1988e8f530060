-- options: --seed 3
-- The process is killed on an idle board, with some of its goal items collected.
local goals_at_start = Drive.start_game().goals
local board
repeat
  Drive.play()
  Drive.seconds(3)
  board = Drive.board()
until next(board.goals) and board.goals[next(board.goals)] ~= goals_at_start[next(board.goals)]

Drive.remember({ cells = board.cells, score = board.score, level = board.level, goals = board.goals })
expect.no_errors()
Drive.kill()
