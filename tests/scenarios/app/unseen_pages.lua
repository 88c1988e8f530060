-- A page that no screen shows any more is let go within a bounded time, and comes back when a screen shows it.
-- The unloader starts half a minute after the game, and then waits for a quiet time with nothing loading.
local BOUND = 45

local has = Drive.has_texture

local function let_go(name) return Drive.await(function() return not has(name) end, BOUND) end

-- The title closes but its frame stays; its page goes, and so do its memory and the store's count.
Drive.open_lobby()
Drive.seconds(0.5) -- The pages load their pictures over their first frames.
local in_lobby = Drive.census()
assert(has("ui/title.png") and has("ui/lobby.png"))
let_go("ui/title.png")
local later = Drive.census()
assert(later.textures < in_lobby.textures, later.textures)
assert(later.texture_kib <= in_lobby.texture_kib - 2048, later.texture_kib)
assert(has("ui/lobby.png") and has("ui/common.png"), "what the lobby shows stays")

-- A pop-up's page goes once the pop-up is closed.
Drive.click("LUCKYSPIN")
Drive.await(function() return has("ui/spin.png") end, 2)
Drive.click("Sheet/Close")
Drive.await(function() return not UI.is_open("LuckySpin") end)
let_go("ui/spin.png")

-- The lobby's frame is destroyed when the board opens; its page goes, and the board's pages stay.
Drive.open_board()
let_go("ui/lobby.png")
assert(has("ui/board.png") and has("ui/common.png"))

-- Back in the lobby its page is read again and drawn, as on the first visit.
Drive.leave_board()
Drive.await(function() return Drive.page() == 1 end)
assert(has("ui/lobby.png"))
expect.differs(Drive.find("Lobby"), nil)
expect.no_errors()
