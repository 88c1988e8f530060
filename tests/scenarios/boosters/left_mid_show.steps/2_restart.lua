-- The app went after the blast had scored: the game comes back as the blast left it, with the booster spent.
Drive.open_board()
local board = Drive.settle()
local blasted = Drive.recall().score
assert(board.score >= blasted, "the blast's points were lost: " .. board.score .. " < " .. blasted)
expect.same(Save.boosters("BlowingBrick"), 0)
expect.sound_board()
expect.no_errors()
