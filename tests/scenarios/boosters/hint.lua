-- After the quiet spell the hint's shadow shows, and it goes when the player moves.
Drive.start_game()
for _ = 1, 50 do
  -- Each wait is timed from a move, as the turn after it starts once the board has settled.
  Drive.slide(Drive.best_move())
  local before = Drive.settle()
  Drive.seconds(19)
  assert(not Drive.hint())
  Drive.seconds(1.5)
  local hint = { Drive.hint() }
  if hint[1] then
    Drive.seconds(0.8) -- It takes a touch in the middle of its wiggle.
    Drive.slide(unpack(hint))
    assert(Drive.settle().score > before.score)
    assert(not Drive.hint())
    expect.sound_board()
    return expect.no_errors()
  end
end
error("no hint came")
