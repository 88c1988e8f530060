-- After the quiet spell the hint's shadow shows, and it goes when the player moves.
Drive.start_game()
for _ = 1, 50 do
  local before = Drive.settle()
  local move = { Drive.best_move() }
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
  Drive.slide(unpack(move))
end
error("no hint came")
