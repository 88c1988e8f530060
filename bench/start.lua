-- From the start to a lobby that takes a click, in a window on the real clock; then a few moves, for the most
-- memory that play takes.
Drive.open_lobby()
Drive.await(function() return Drive.aim("StartGame") end)
Bench.report("start_cpu", Bench.cpu())
Bench.report("start_wall", Bench.wall())

Drive.start_game()
for _ = 1, 4 do
  local board = Drive.play()
  if board.over then break end
end
Bench.report("play_peak", Bench.peak_memory())
