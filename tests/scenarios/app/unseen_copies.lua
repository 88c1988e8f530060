-- What the graphics device copied of a page goes once no screen shows it, within ten seconds of frames: also the
-- pages that sprites draw, such as the board's, whose textures the store keeps until the scene changes. A screen
-- that shows the page again has it copied again.
local BOUND = 12

local function let_go(name)
  return Drive.await(function() return not Drive.has_copy(name) end, BOUND)
end

Drive.present()
Drive.open_board()
Drive.await(function() return Drive.has_copy("ui/board.png") and Drive.has_copy("ui/mage.png") end)
local in_play = Drive.census()

Drive.leave_board()
Drive.await(function() return Drive.page() == 1 end)
let_go("ui/board.png")
let_go("addons/atlas/HolyCube.png")
assert(Drive.has_texture("ui/board.png"), "the texture itself stays in the store")
assert(Drive.has_copy("ui/lobby.png") and Drive.has_copy("ui/common.png"), "what the lobby shows stays")
local in_lobby = Drive.census()
assert(in_lobby.copy_kib <= in_play.copy_kib - 8192, in_lobby.copy_kib)

-- Back on the board, its pages are copied again.
Drive.open_board()
Drive.await(function() return Drive.has_copy("ui/board.png") and Drive.has_copy("addons/atlas/HolyCube.png") end)
expect.no_errors()
