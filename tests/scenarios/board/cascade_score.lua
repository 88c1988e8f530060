-- Five rows that clear in one step score with the multipliers 1, 2, 4, 8 and 12, under one banner.
local full = "4,0,0,0,4,0,0,0"
Drive.use_rows({ full, full, full, full, full })
Drive.open_board()
Drive.await(function() return Drive.board().score > 0 end)

expect.same(Drive.board().score, 216)
local combo_sounds = {}
for _, id in ipairs(Drive.sounds()) do
  if id >= 508 and id <= 516 then table.insert(combo_sounds, id) end
end
expect.same(combo_sounds, { 511 })
expect.contains(Drive.board().banner, "x12\n")
expect.no_errors()
