-- An electric brick takes its neighbours along, those in its row score twice, and a diagonal one survives.
Drive.use_rows({ "0,1,0,3,0,0,0,0", "2,0,2Blowing,0,4,0,0,0" })
Drive.open_board()
Drive.await(function() return Drive.board().score > 0 end)

local board = Drive.board()
expect.same(board.score, 17)
local survivor = board.cells[8 + 2]
expect.same(board.types, { [survivor] = "Normal" })

Drive.settle()
expect.sound_board()
expect.no_errors()
